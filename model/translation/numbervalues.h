#pragma once

#include "model/styles/codestyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number literal read in one style's spelling and written in another's: its digits kept, its
// type mark the target's for the same type (or none where the target has none for it), and a
// hexadecimal, octal or binary number given the mark that makes the target read the same value
// ("&HFFFF" of VBA, -1, is "&HFFFFS" in VB.NET). Throws Untranslatable where the target reads
// no literal of its digits as that value.

// Whether text, which stands right after the number's token, is a type mark that the number
// takes there in the style: VB.NET's letters ("5L", "&HFFUI"), Gambas's "&" after "&HFFFF".
bool isSuffixAfter(std::string_view number, std::string_view text, const CodeStyle& style);

// The number of a Number token, and the type mark after it (empty where it has none apart), in
// the target's spelling.
std::string translateNumber(std::string_view number, std::string_view suffix, const CodeStyle& from,
                            const CodeStyle& to);

// The value of a whole number without a type mark ("10", "&H2028", as its digits give it), for a
// character's code or a date's part; none for any other number.
std::optional<std::uint64_t> wholeNumber(std::string_view number, const CodeStyle& style);
