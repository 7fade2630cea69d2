#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the languages' strings hold it: well-formed sequences only (no overlong form, no
// surrogate, nothing beyond U+10FFFF).
namespace utf8 {

// The character at `at`: its code point and its length in bytes, or a length of 0 where the
// bytes there are no UTF-8 (a stray continuation byte, an overlong form, a surrogate, a cut end).
struct Character
{
    char32_t code = 0;
    std::size_t length = 0;
};
Character characterAt(std::string_view text, std::size_t at);

// The bytes of a code point below U+110000 that is no surrogate.
std::string encoded(char32_t code);

} // namespace utf8
