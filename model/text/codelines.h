#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A line of a code text, without its line break; its number is its index plus 1.
struct CodeLine
{
    std::string_view text;
};

// Splits a code text into its lines. A line ends at CR LF, LF, a CR alone, U+2028 or U+2029:
// whatever an editor or the window's code pane shows as a new line, so that no reading can
// take two lines for one; an empty last piece is dropped. The lines view the text, which must
// outlive them.
std::vector<CodeLine> splitCodeLines(std::string_view text);

// The length of the line break at the start of text, 0 when it starts with none.
std::size_t lineBreakAt(std::string_view text);
