#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The model's texts are UTF-8; a rule over characters rather than bytes reads them one at a time.
namespace utf8 {

struct Character
{
    char32_t value = 0;
    std::size_t bytes = 0;
};

// The character that starts at at, when the bytes there are UTF-8 in its shortest form (no
// surrogate, nothing beyond U+10FFFF).
std::optional<Character> characterAt(std::string_view text, std::size_t at);

// Appends the character's UTF-8 bytes; c is a code point (no surrogate, up to U+10FFFF).
void append(std::string& text, char32_t c);

} // namespace utf8
