#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Text from the input as a message shows it on a terminal: control characters (C0, DEL, C1),
// line and paragraph separators and the characters that reorder text on screen are escaped as
// \t, \r, \n, \x1b or \u{85}, and a byte that is not part of UTF-8 as \xff, so that junk in the
// input cannot move the cursor, recolour or clear the terminal. Everything else, a backslash
// included, stays as it is.
QByteArray printable(QByteArrayView text);
