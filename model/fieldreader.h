#pragma once

#include "codereader.h"

#include <string>
#include <string_view>
#include <vector>

// What a field's property takes from the window besides its declaration: the prefix box's
// text, the help box's lines (for a field without comments) and the change test.
struct FieldInputs
{
    std::string prefix;
    std::vector<std::string> help;
    bool test = true;
};

// Reads the field declarations of a text as properties with a getter and a setter, one for each
// declared name, in line order. Lines may end with CR LF or LF, mixed.
//
// A declaration is "Private", "Public" or "Dim" in any case, anywhere on its line, then one or
// more names, each list of names followed by "As" and a type, with "= default" after it or not:
// "Private a, b As Int" declares two Ints, "Private a As Int, b As String" an Int and a String.
// The field's name is split into the property's prefix and name: the prefix box's text when the
// field starts with it and more follows; otherwise "m_" or "_" when it starts with one;
// otherwise "m" when a capital letter follows it; otherwise no prefix.
// The help lines are the comment lines just above the declaration, each as it stands after its
// apostrophe, or else the comment after the declaration on its line, trimmed; without either
// the help box's lines.
//
// A field whose getter or setter is also in the text is the property that the code reader
// reads there, in its declaration's place. Arrays, constants, declarations without "As" and a
// type and names that are not one word are skipped with their reason; every other line is
// passed over without one.
CodeReading readFieldDeclarations(std::string_view text, const FieldInputs& inputs);

namespace fieldreader {
inline constexpr std::string_view Array = "an array, which a property does not hold";
inline constexpr std::string_view Constant = "a constant, which has no setter";
inline constexpr std::string_view NoType = "a declaration without \"As\" and a type";
inline constexpr std::string_view NotOneWord = "a field's name that is not one word";
} // namespace fieldreader
