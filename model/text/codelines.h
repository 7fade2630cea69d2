#pragma once

#include <cstddef>
#include <string_view>

// The length of the line break at the start of text, 0 when it starts with none: CR LF, LF, a
// CR alone, U+2028 or U+2029, whatever an editor or the window's code pane shows as a new line.
std::size_t lineBreakAt(std::string_view text);
