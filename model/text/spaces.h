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

// Whether a text ends in "_" alone or after a space or a tab, spaces after it aside: at a line's
// end, the mark that carries it over the next line in the languages that continue lines so.
inline bool endsInContinuationMark(std::string_view s)
{
    s = trimmed(s);
    return s == "_" || (s.size() >= 2 && s.back() == '_' && isSpace(s[s.size() - 2]));
}

} // namespace spaces
