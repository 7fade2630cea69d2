#pragma once

#include "codestyle.h"
#include "property.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A line of a code text that the reader could not place, by its number (from 1) and why.
struct SkippedLine
{
    std::size_t number = 0;
    std::string text;
    std::string reason;

    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

struct CodeReading
{
    std::vector<TProperty> properties;          // in list order
    std::vector<SkippedLine> skipped;           // in line order
    CodeStyleId style = CodeStyleId::SubGetSet; // the style the text was read in
};

// Reads a code text back into the records it was written from. Lines may end with CR LF or
// LF, mixed.
//
// Text in the shapes that generateCodeText writes is read by position: the declarations at
// the top (newest first) go with each property's Subs (in list order). Generating the records
// read gives the text again, byte for byte, whenever nothing was skipped. A copy of such text
// that lost the empty lines at its end, or its last line break, is read the same. Where the
// text leaves a choice, the reader decides so:
// - A property with neither getter nor setter shows only "prefix + name": the prefix is the
//   previous property's, or the window's starting prefix ("m_"), when the field's name starts
//   with it, and otherwise empty; the field ends at the first " As ", and the type at the next
//   "=" that a default follows; it has no help lines.
// - A property without a setter has the change test as the window starts (on).
// - A name or type holding " As " (or, with only a setter, "(value As ") can be split more
//   than one way: the first split that agrees with every line of the property is taken.
//
// Other text, such as code written or edited by hand, is also read by meaning, and that reading
// is taken when it places more lines (or as many, with as many properties): keywords in any case,
// any spaces, blank lines and other code anywhere, "Dim" for "Private", "Public" or "Private"
// before "Sub", "()" after a getter's name, any name for the setter's value (after "ByVal" or not),
// comments after the code. Names and fields are then single words; a type is trimmed with each run
// of spaces made one, a default trimmed. Each getter and setter goes with the declaration of the
// field it returns or assigns, in any order, and the properties come in the order of their first
// Sub. A declaration that no getter or setter uses is skipped, as is every other line that is not
// part of a property, each with its reason.
CodeReading readCodeText(std::string_view text, CodeStyleId inUse = CodeStyleId::SubGetSet);
