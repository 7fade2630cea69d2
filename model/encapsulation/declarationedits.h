#pragma once

#include "model/editing/textedits.h"
#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/takenfields.h"

#include <string>
#include <string_view>
#include <vector>

// What becomes of the declarations of the fields taken. Each field's declaration becomes its
// private backing field: the access word made "Private", the name changed where the field's
// name does, VBA's "New" taken out (Class_Initialize makes the object). A declaration of several
// names is split only where its names no longer share one access word: "Public a, b As Long"
// with b taken is "Public a As Long" and "Private m_b As Long" on the next line, with the line's
// indentation, each name keeping its type. Everything else in it, its comment included, stays.
//
// With useField (Gambas) a field's declaration becomes "Property Name As Type Use $field" with
// its default. With wrapInType (VBA) the fields leave their declarations for the type's
// elements; the type and its one value stand where the first of them was.
void declarationEdits(const Module& module, const std::vector<TakenField>& taken,
                      const EncapsulationRequest& request, std::string_view typeName,
                      std::string_view lineBreak, std::vector<TextEdit>& edits);
