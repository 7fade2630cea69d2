#pragma once

#include "model/styles/codestyle.h"

#include <QString>
#include <QStringList>

// What the window says, once, of defaults that stay as they stood when the code style changed:
// the style and the properties' names (the first ten of them). An empty name is the inputs'
// default of a property not yet named.
QString untranslatedDefaultsText(const CodeStyle& style, const QStringList& names);
