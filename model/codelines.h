#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A line of a code text, without its line break, by its number from 1.
struct CodeLine
{
    std::size_t number = 0;
    std::string_view text;
};

// Splits a code text at each LF, taking a CR before it as part of the break, so CR LF and LF
// may be mixed; an empty last piece is dropped. A CR elsewhere stays in its line. The lines
// view the text, which must outlive them.
std::vector<CodeLine> splitCodeLines(std::string_view text);
