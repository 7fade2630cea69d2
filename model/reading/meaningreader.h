#pragma once

#include "model/reading/codereader.h"
#include "model/reading/linecodes.h"
#include "model/reading/reading.h"
#include "model/styles/codestyle.h"
#include "model/text/codelines.h"

#include <vector>

// Reads code written or edited by hand in a style, by meaning: keywords in any case, any spaces,
// blank lines and other code anywhere, declarations in any order. Each getter and setter goes
// with the declaration of the field it gives back or assigns. Where the style writes its
// declarations in list order, they give the properties and their order, and a "Private" one
// that no getter or setter uses is a property with neither; otherwise the properties come in
// the order of their first getter or setter, and a declaration without them is skipped.
namespace meaningreading {

// codes: the lines' codes, shared with the other readings of the same lines.
Reading read(const std::vector<CodeLine>& lines, const LineCodes& codes, const CodeStyle& style);

} // namespace meaningreading
