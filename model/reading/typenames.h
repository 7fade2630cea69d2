#pragma once

#include <string_view>

// Whether a type as written is one that VB.NET names, so that code written with it reads back
// as the same type: a name or a dotted one ("System.Guid", "[Date]"), its type arguments
// ("List(Of String)", "Dictionary(Of String, List(Of Integer))"), "?" of a nullable, array
// brackets ("String()", "Byte(,)"), and the fixed length "String * 8" that the other styles'
// tables hold. A "_" alone is no name: at a line's end it carries the line over the next.
bool isVbNetTypeName(std::string_view type);

// Whether a value reads whole as VB.NET's new object where the code writes a new object of the
// field's own type, in the type's place: "New T", "New T(1)", "New T() With {.A = 1}", "New T
// From {1, 2}"; never "New T x", which would be a declaration that does not parse.
bool readsAsNewObject(std::string_view value);
