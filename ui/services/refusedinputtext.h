#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"
#include "model/styles/namerules.h"

#include <QString>

// Why Create does not take the inputs in the style in use, in the window's language.
QString refusedInputText(const CodeStyle& style, const RefusedPart& refused, const TProperty& p);
