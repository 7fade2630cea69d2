#pragma once

#include "model/editing/textedits.h"

#include <cstddef>
#include <utility>
#include <vector>

// The edits of one encapsulation, and which of them put in whole members of their own (the new
// properties, the wrapping type): those parse alone, and the class written must have their
// members besides its own.
struct ClassEdits
{
    std::vector<TextEdit> edits;
    std::vector<std::size_t> wholeMembers; // indices into edits

    void add(TextEdit edit) { edits.push_back(std::move(edit)); }
    void addMembers(TextEdit edit)
    {
        wholeMembers.push_back(edits.size());
        edits.push_back(std::move(edit));
    }
};
