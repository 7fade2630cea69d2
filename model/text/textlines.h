#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a multi-line box's text: split at each CR LF, with an empty last piece
// dropped, so an empty text has no lines and a CR LF at the very end starts no further
// line. A lone CR or LF is ordinary text here. Lines are kept whole, whatever their length.
std::vector<std::string> splitLines(std::string_view text);
