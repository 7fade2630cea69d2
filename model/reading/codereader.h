#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A line of a code text that the reader could not place, by its number (from 1) and why: one
// of the readers' own reasons (skipreasons.h), which live as long as the program. The line is
// a view of the text that its reading keeps.
struct SkippedLine
{
    std::size_t number = 0;
    std::string_view text;
    std::string_view reason;

    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

struct CodeReading
{
    std::vector<TProperty> properties; // in list order
    std::vector<SkippedLine> skipped;  // in line order
    // Lines read into a property with something that it does not keep, such as a "Friend"
    // getter that is written back as "Public"; in line order, with the reason.
    std::vector<SkippedLine> noted;
    CodeStyleId style = CodeStyleId::SubGetSet; // the style the text was read in
    // The text read, which the skipped and noted lines view, where there are any: one copy
    // instead of one for each line, shared by the copies of the reading.
    std::shared_ptr<const std::string> text;
};

// Reads a code text back into the records it was written from, in any style. Lines end at CR
// LF, LF, a CR alone, U+2028 or U+2029, mixed (see splitCodeLines). The text is read in every
// style and the reading that places the most lines is taken; a tie goes to the style in use (the
// window's; the default on the command line). Declarations alone read alike in every style, so
// another style wins only with lines that it alone writes (a getter, a setter, a default set in
// an initializer) or when it places every line.
//
// Text in the exact shapes that a style's writer gives is read by position (exactreader.h) and
// taken when generating the records read gives the text again, byte for byte; a copy of such
// text that lost the empty lines at its end, or its last line break, is read the same. Where the
// text leaves a choice, the reader decides so:
// - A name or type holding a separator of the style (" As ", "() As ", "(value As " and the
//   like) can be split more than one way: the split with the shortest name that agrees with
//   every line of the property is taken.
// - A property with neither getter nor setter shows only "prefix + name": its field ends at the
//   first " As " (where the style sets defaults in an initializer, the first that the next
//   default's line agrees with), its type at the first default's mark that a default follows;
//   the prefix is the previous property's, or the window's starting prefix ("m_"), when the
//   field starts with it, and otherwise empty; it has no help lines.
// - A property without a setter has the change test as the window starts (on).
// In the default style, whose properties each stand in a block that an empty line marks, text
// that holds other lines too is also read by position in part: a line that fits no block is
// skipped, and that reading is taken when it places more lines than the reading by meaning.
//
// Other text, such as code written or edited by hand, is read by meaning (meaningreader.h):
// keywords in any case, any spaces, blank lines and other code anywhere, modifiers ("Public",
// "Private", "Friend", "Static") before any head, "()" after a getter's name, any name for the
// setter's value (after "ByVal" or not), comments after the code. Names and fields are then single
// words; a type is trimmed with each run of spaces made one, a default trimmed. Each getter and
// setter goes with the declaration of the field it gives back or assigns. Every line that is not
// part of a property is skipped with its reason. Each style's own rules:
// - Sub get/set: "Dim" for "Private"; the properties come in the order of their first Sub, and
//   a declaration that no getter or setter uses is skipped.
// - VBA / VB6 and Gambas: the declarations give the properties and their order. A "Private"
//   declaration that no getter or setter uses is a property with neither, its prefix split off
//   as above, with no help lines and the change test on; an unused "Dim" declaration is the
//   class's own and is skipped.
// - VBA: help lines stand above each procedure; a getter's are the property's, and a setter's
//   that differ are skipped. The defaults are the "[Set] field = value" lines of
//   "Class_Initialize"; "Set" is not read back, as the type decides it. "If Not field Is value"
//   is a change test like "If field <> value".
// - Gambas: help lines ("''", or "'") stand on the Property line only, so a property without a
//   getter or setter has none. "Property", "Property Read" and "Property Write" say which of
//   "Name_Read" and "Name_Write" the property has; a function that no Property line names is
//   skipped, and so is a Property line without its functions. The name is the Property line's.
CodeReading readCodeText(std::string_view text, CodeStyleId inUse = CodeStyleId::SubGetSet);
