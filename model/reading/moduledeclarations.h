#pragma once

#include "model/reading/module.h"
#include "model/styles/codestyle.h"

#include <string>
#include <string_view>
#include <vector>

// What the readers take of a module's declarations: its own fields, the names, types and
// defaults that a record takes of them, and the procedure that sets the defaults.

// The module's own fields, in text order: its Field members' names (in the default style also
// those declared in its Class_Globals Sub), never a procedure's locals.
struct FieldDeclaration
{
    const Member* member = nullptr; // the declaration
    const Variable* variable = nullptr;
    // The name of its list that gives it its type and default: its own, or where the language
    // gives a list's names the type after them ("Private a, b As Int") the next typed one.
    const Variable* typed = nullptr;
};
std::vector<FieldDeclaration> moduleFields(const Module& module);

// The procedure that sets the fields' defaults (VBA's Class_Initialize), or null; whether a
// member is it.
const Member* initializerOf(const Module& module);
bool isInitializer(const CodeStyle& style, const Member& m);

// Whether a type is one word as a record keeps one: letters, digits, "_" and any character
// beyond ASCII, with the spaces and "*" of "String * 8", the brackets of "Panel[]" and the dots
// of "Excel.Range".
bool isTypeName(std::string_view type);

// Whether a field is an array: dimensions after its name ("m_Items(10)", "()", Gambas's
// "[4, 4]") or after its type ("As Int()"). Gambas's "String[]" is an object like any other, its
// brackets part of the type, and so is the "Panel[]" that "As New Panel[8]" makes.
bool isArrayField(const Variable& v);

// A field's initializer as a default: on one line, a continuation's line break a space, none
// at its end.
std::string defaultText(std::string_view initializer);

// Whether a prefix is one of a field's name: name characters, and Gambas's "$".
bool isPrefixText(std::string_view prefix);

// A field's type as a record takes it: as declared, the style's type of a name without one
// (VBA's Variant), "T[]" of "As New T[8]".
std::string fieldTypeOf(const Variable& v, const CodeStyle& style);

// The default of a field declared "As New T": "New T" with what follows T ("(gb.IgnoreCase)",
// "[8]"), as written.
std::string newValue(std::string_view text, const Variable& v);

// A type as the record keeps it: each run of spaces and tabs made one space, none at either end.
std::string collapsedType(std::string_view type);

// Whether a name is one word: letters, digits, "_" and any character beyond ASCII, as a table's
// name is.
bool isOneWord(std::string_view name);

// Whether a record can take the name: one word that starts with no digit, as a name of the
// languages does.
bool isRecordName(std::string_view name);
