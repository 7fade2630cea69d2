#pragma once

#include "model/reading/codereader.h"

#include <string>
#include <string_view>
#include <vector>

// What a field's property takes from the window besides its declaration: the prefix box's
// text, the help box's lines (for a field without comments), the change test, and whether all
// the fields of a whole class are asked for or only its public ones.
struct FieldInputs
{
    std::string prefix;
    std::vector<std::string> help;
    bool test = true;
    bool allFields = false;
};

// Makes a property with a getter and a setter of each of the module's own fields (never a
// procedure's locals), in their order, as encapsulating the field makes it: the property keeps
// the name that callers use, and its field takes a prefix (fieldprefix.h; a field without one
// takes the prefix box's text, or the style's own prefix). The text is read as readCodeText
// reads it: as a module, in the style that reads it.
//
// - In a whole class (a text with procedures) only the public fields are made properties,
//   unless all are asked for; a text of declarations alone gives all its fields.
// - A field that a property of the module already uses is not made again, and a field whose
//   property would have the name of a member of the module (in any case) is refused; the report
//   names both.
// - Arrays (a property does not hold one), constants, WithEvents and Static fields, and in the
//   styles other than VBA names without a type, are reported. In VBA a name without a type is
//   a Variant ("Dim a, b As String" gives a Variant and a String); elsewhere every name of a
//   list takes the type after it.
// - "As New T" is the type T with the default "New T"; an initializer is the default, whole; in
//   VBA a field's assignment in Class_Initialize is.
// - The help lines are the comment block above the declaration, or else the comment after it;
//   otherwise the help box's lines. (So that no text can make the help lines grow without
//   bound, the names that take a declaration's comment lines take no more of them in all than
//   the text has lines and a thousand more; a name beyond that takes the help box's lines.)
CodeReading readFieldDeclarations(std::string_view text, const FieldInputs& inputs,
                                  CodeStyleId inUse = CodeStyleId::SubGetSet);
