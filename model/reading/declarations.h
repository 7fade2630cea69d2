#pragma once

#include "model/reading/module.h"
#include "model/reading/tokencursor.h"
#include "model/styles/grammar.h"

#include <vector>

// The parts of declarations and heads, read from a statement's tokens: names, types, lists of
// names, parameters. Each reads forward from the cursor and never goes back.
namespace declarations {

// A name (a Word, "n%" split into "n" and its suffix's type); false, the cursor unmoved, when
// the cursor holds none.
bool readName(TokenCursor& cursor, const Grammar& grammar, Variable& variable);

// After "As": "[New] T", "String * 8", "Excel.Range", "String[]", "Long()"; "New Panel[8]" gives
// "Panel" and the dimensions "[8]". VB.NET's "List(Of String)" holds its type arguments, New or
// not, and "Integer?" its mark; "New T() With {.A = 1}" and "New T From {1}" end after the
// braces. False when no type follows.
bool readType(TokenCursor& cursor, const Grammar& grammar, Variable& variable);

// A dotted name as written, "Excel.Range", "System.Collections.Generic"; false without a word.
bool readDottedName(TokenCursor& cursor, std::string_view& name, Span& span);

// VB.NET's attribute blocks, "<Serializable>" or "<A(1), B> <C>", where the grammar has them;
// their span, empty where none stands at the cursor.
Span readAttributeBlocks(TokenCursor& cursor, const Grammar& grammar);

// From an opening bracket to its closing one, or the statement's end; the text it passed.
std::string_view readBracketed(TokenCursor& cursor);

// After "=": to the next "," outside brackets (or ")" too, in a parameter list), or the end.
void readInitializer(TokenCursor& cursor, Variable& variable, bool inParameters);

enum class ListRead : std::uint8_t { Read, NoName, DoesNotParse };

// "a, b() As Long, c As New T = x": names with their dimensions, types and initializers to the
// statement's end. The names read are kept when the rest does not parse.
ListRead readVariables(TokenCursor& cursor, const Grammar& grammar, bool withEvents,
                       std::vector<Variable>& variables);

// "(ByVal a As Long, Optional b = 1, ParamArray c())" from its "(" to its ")"; a parameter that
// does not parse is passed over to the next ",".
void readParameters(TokenCursor& cursor, const Grammar& grammar, std::vector<Variable>& parameters);

// "As T" after a head's parameters, or a suffix's type; empty without either.
std::string_view readReturnType(TokenCursor& cursor, const Grammar& grammar,
                                std::string_view suffixType);

} // namespace declarations
