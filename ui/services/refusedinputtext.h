#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"
#include "model/styles/namerules.h"

#include <QString>

#include <span>

// Why Create does not take the inputs in the style in use, in the window's language; list is the
// one that refusedPart was given.
QString refusedInputText(const CodeStyle& style, const RefusedPart& refused, const TProperty& p,
                         std::span<const TProperty> list = {});
