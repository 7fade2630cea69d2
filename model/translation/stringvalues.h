#pragma once

#include "model/styles/codestyle.h"

#include <cstdint>
#include <string>
#include <string_view>

// A string's value (its bytes, UTF-8 where it is text) and its spelling in each style. Each
// throws Untranslatable with the reason where the value or the spelling has none.

// The value of a string literal's text, quotes included, that the lexer found whole: doubled
// quotes for one, or backslash escapes.
std::string stringValue(std::string_view literal, const CodeStyle& style);

// The value as an expression of the style: one literal, or, where the language writes
// characters that a literal cannot hold by their names or by calls ("vbLf", "Chr(1)"), the
// literals and those joined with " & ". Sets joined when it is more than one part.
std::string stringExpression(std::string_view value, const CodeStyle& style, bool& joined);

// The character that a call of the range makes of the code, as its bytes.
std::string characterOfCode(std::uint64_t code, CodeRange range);
