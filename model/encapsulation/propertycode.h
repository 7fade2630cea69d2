#pragma once

#include "model/editing/textedits.h"
#include "model/encapsulation/changenotification.h"
#include "model/encapsulation/classframe.h"
#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/takenfields.h"

#include <string>
#include <string_view>
#include <vector>

// The new properties' code, as the writer writes it in the class's style (with its Property
// lines where the style has them, each property's comment as its help) and with the class's own
// line break, put in one place: right after the class's declarations (before the first
// procedure, or the "#If" that holds it, with the comments above it) or at the class's end, an
// empty line between it and the class's code. VBA's objects that "As New" made are made in
// Class_Initialize instead, which is extended, or made among the new properties where the class
// has none. A Gambas class whose fields became Property lines with "Use" needs no more code.
// In a class of a frame (VB.NET) the code stands inside it, at its members' indentation, with
// the notification's event and Sub first where it writes them; "at the end" is before its "End
// Class".
void propertyEdits(const ClassFrame& frame, const std::vector<TakenField>& taken,
                   const EncapsulationRequest& request, const ChangeNotification& notification,
                   const std::vector<std::string>& valueTypes, std::string_view lineBreak,
                   std::vector<TextEdit>& edits, std::vector<EncapsulationRefusal>& refusals);

// Where the new properties stand.
std::size_t propertiesPlace(const ClassFrame& frame, PropertyPlace place);
