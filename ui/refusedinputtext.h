#pragma once

#include <codestyle.h>
#include <namerules.h>
#include <property.h>

#include <QString>

// Why Create does not take the inputs in the style in use, in the window's language.
QString refusedInputText(const CodeStyle& style, const RefusedPart& refused, const TProperty& p);
