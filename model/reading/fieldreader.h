#pragma once

#include "model/reading/codereader.h"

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
// declared name, in line order. Lines end as splitCodeLines says.
//
// A declaration is "Private", "Public" or "Dim" in any case, anywhere on its line, then one or
// more names, each list of names followed by "As" and a type, with "= default" after it or not:
// "Private a, b As Int" declares two Ints, "Private a As Int, b As String" an Int and a String.
// A line that declares a procedure, an event, a type, an enum or a class is not a field's.
// The field's name is split into the property's prefix and name as guesses::fieldPrefixLength
// says. The help lines are the comment lines just above the declaration, each as it stands
// after its apostrophe, or else the comment after the declaration on its line, trimmed; without
// either the help box's lines. (So that no text can make the help lines grow without bound, the
// names that take a declaration's comment lines take no more of them in all than the text has
// lines and a thousand more; a name beyond that takes the help box's lines.)
//
// A field whose getter or setter is also in the text is the property that the code reader
// reads there (with the style in use preferred, as readCodeText does), in its declaration's
// place. Arrays, constants, declarations without "As" and a type and names that are not one
// word are skipped with their reason; every other line is passed over without one.
CodeReading readFieldDeclarations(std::string_view text, const FieldInputs& inputs,
                                  CodeStyleId inUse = CodeStyleId::SubGetSet);
