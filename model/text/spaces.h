#pragma once

// What separates the parts of a line of code in every style: a space or a tab. Inline, as every
// reader asks it of nearly every byte.
namespace spaces {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace spaces
