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

// Reads a code text back into the records it was written from, in any style. Lines may end
// with CR LF or LF, mixed. The text is read in every style and the reading that places the
// most lines is taken; a tie goes to the style in use (the window's; the default on the
// command line). Declarations alone read alike in every style, so another style wins only with
// lines that it alone writes (a getter, a setter, a default set in an initializer) or when it
// places every line.
//
// The default style. Text in the shapes that generateCodeText writes is read by position: the
// declarations at the top (newest first) go with each property's Subs (in list order).
// Generating the records read gives the text again, byte for byte, whenever nothing was
// skipped. A copy of such text that lost the empty lines at its end, or its last line break, is
// read the same. Where the text leaves a choice, the reader decides so:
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
//
// VBA / VB6 and Gambas. Text in the shapes that these styles write is read by position, and
// taken only when generating the records read gives the text again, byte for byte; a copy that
// lost the empty line at its end, or its last line break, is read the same. Where a name
// or type holds a separator of the style (" As ", "() As ", "_Read() As ", " = " and the like),
// the first split that agrees with every line of the property is taken; a property with neither
// getter nor setter is split at the first " As " (in VBA the first split that its default's line
// agrees with), and in Gambas its default starts after the first " = " that something follows.
// Other text is read by meaning, as the default style's: keywords in any case, any spaces, blank
// lines and other code anywhere, modifiers ("Public", "Private", "Friend", "Static") before any
// head, any name for the setter's value. Names and fields are then single words, a type is
// trimmed with each run of spaces made one, a default trimmed. The declarations give the
// properties and their order, as both styles write them in list order; each getter and setter
// goes with the declaration of its field. The text leaves these choices:
// - A "Private" declaration that no getter or setter uses is a property with neither, its
//   prefix split off as in the default style, with no help lines and the change test on; an
//   unused "Dim" declaration is the class's own and is skipped.
// - A property without a setter has the change test on.
// - VBA: help lines stand above each procedure; a getter's are the property's, and a setter's
//   that differ are skipped. The defaults are the "[Set] field = value" lines of
//   "Class_Initialize"; "Set" is not read back, as the type decides it. "If Not field Is value"
//   is a change test like "If field <> value".
// - Gambas: help lines ("''", or "'") stand on the Property line only, so a property without a
//   getter or setter has none. "Property", "Property Read" and "Property Write" say which of
//   "Name_Read" and "Name_Write" the property has; a function that no Property line names is
//   skipped, and so is a Property line without its functions. The name is the Property line's.
CodeReading readCodeText(std::string_view text, CodeStyleId inUse = CodeStyleId::SubGetSet);
