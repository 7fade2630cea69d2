#pragma once

#include <QString>

// The clipboard's Unicode text as another program reads it, byte for byte: on Windows straight
// from the system (Qt's own reading turns CR LF into LF), elsewhere through Qt.
QString systemClipboardText();
