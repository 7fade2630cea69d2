#pragma once

#include "model/encapsulation/encapsulation.h"
#include "model/reading/module.h"

#include <cstddef>
#include <string>
#include <vector>

// The class whose fields are taken, in a language whose file holds its classes in a frame
// (VB.NET's Namespace, Class ... End Class): its head and its end among the file's members, and
// a view of the file that holds only the class's own members (those of a class nested in it
// left out), over the same text and tokens. In a language without a frame the class is the
// whole module.
struct ClassFrame
{
    Module view;                  // the class's own members; the whole module without a frame
    const Member* head = nullptr; // "Public Class Account"; null without a frame
    const Member* end = nullptr;  // its "End Class"
    std::string indent;           // of the class's members, as its first one stands
};

// The class that the request takes: the module's one Class, or the one of several that holds
// the fields named. Refused: a file without a class, a class without its end, several classes
// without fields named, or fields named in more than one of them.
ClassFrame classFrame(const Module& module, const EncapsulationRequest& request,
                      std::vector<EncapsulationRefusal>& refusals);
