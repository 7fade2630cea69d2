#pragma once

#include "model/styles/codestyle.h"

#include <optional>
#include <string_view>

// The style that a saved module's header tells: an exported VBA class starts with "VERSION 1.0
// CLASS" or "Attribute VB_Name", a Gambas file with its comment "' Gambas class file" (or
// module file). Empty lines before it are passed over; nothing else is looked at.
std::optional<CodeStyleId> headerStyle(std::string_view text);
