#pragma once

#include <string_view>

// What separates the parts of a line of code in every style: a space or a tab. Inline, as every
// reader asks it of nearly every byte.
namespace spaces {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

inline std::string_view leftTrimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    return s;
}

inline std::string_view trimmed(std::string_view s)
{
    s = leftTrimmed(s);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace spaces
