#pragma once

#include "model/reading/codereader.h"
#include "model/reading/reading.h"
#include "model/styles/codestyle.h"
#include "model/text/codelines.h"

#include <optional>
#include <vector>

class TextHashes;

// Reads text in the exact shapes that a style's writer gives, by position: each part of the
// text where the style writes it, each property's lines where its place says. Where a name or
// type holds a separator of the style (" As ", "() As ", " = " and the like) the split is the
// one with the shortest name that agrees with every line of the property. A copy of such text
// that lost the empty lines at its end, or its last line break, reads the same.
//
// Where the text does not show the change test, the record takes the window's starting one:
// for a property without a setter, and for a type of either kind (a Variant) in a style that
// writes no change test for it, whose setters read the same with the test box on or off.
namespace exactreading {

// The records whose code in the style is exactly these lines: writing them gives the lines
// again, byte for byte. Nothing when the lines are not such code, and, when onlyWithOwnLines,
// when no property has a line that only the style writes (a getter, a setter, a default set in
// an initializer): another style's reading needs one to win, and is spared writing its records
// back otherwise.
std::optional<std::vector<TProperty>> readWhole(const std::vector<CodeLine>& lines,
                                                const TextHashes& hashes, const CodeStyle& style,
                                                bool onlyWithOwnLines = false);

// Whether the style's text can be read in part: each property's getter and setter stand in a
// block that its own empty line marks, so a line that fits no block can be passed over and the
// blocks after it still found.
bool readsInPart(const CodeStyle& style);

// Whether a line starts as a declaration, or as a getter or a setter of the style in a text that
// holds a line ending one: without either, a reading by position places no property, and the
// reading by meaning places as many lines.
bool startsAnyPart(const std::vector<CodeLine>& lines, const CodeStyle& style);

// The exact shapes in a text that holds other lines too: each line that fits no property is
// skipped with its reason. Only for a style that readsInPart.
Reading readInPart(const std::vector<CodeLine>& lines, const TextHashes& hashes,
                   const CodeStyle& style);

} // namespace exactreading
