#pragma once

#include "model/editing/textedits.h"
#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/takenfields.h"

#include <vector>

// The class's own uses of the fields whose names change: each use in a procedure ("Name" and
// "Me.Name" alike) made a use of the backing field, words only, never inside a string or a
// comment; in a procedure with a local or a parameter of the field's name, that name is the
// local's, and only "Me.Name" is the field. A member of another object ("other.Name") goes through
// the new property, and a named argument ("Name:=") is no use. A use that cannot be renamed so (in
// a statement that does not parse, or outside the procedures) refuses its field.
void renameUses(const Module& module, const std::vector<TakenField>& taken,
                std::vector<TextEdit>& edits, std::vector<EncapsulationRefusal>& refusals);
