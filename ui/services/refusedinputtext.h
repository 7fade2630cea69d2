#pragma once

#include "model/styles/codestyle.h"
#include "model/styles/namerules.h"

#include <QString>

// Why Create does not take the inputs in the style in use, in the window's language. The
// command line says the same in its own words, which name the table's keys
// (cli/table/propertytable.cpp).
QString refusedInputText(const CodeStyle& style, const RefusedPart& refused);
