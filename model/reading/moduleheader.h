#pragma once

#include "model/text/codelines.h"

#include <cstddef>
#include <vector>

// The number of lines that a module's header takes at the start of a text, in any style's
// shape (a class module's export lines, a first comment that the editor writes), with the empty
// lines around it; 0 when the text starts with none. The readings start after it.
std::size_t moduleHeaderLines(const std::vector<CodeLine>& lines);
