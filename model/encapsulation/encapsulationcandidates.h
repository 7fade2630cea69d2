#pragma once

#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A field of a class that encapsulate() could make a property, as a chooser lists it.
struct EncapsulationCandidate
{
    std::string name;     // the field's own name, in UTF-8
    std::size_t line = 1; // of its name, from 1
    bool isPublic = false;
    // The property's name it would get: a public field's own, a private field's without its
    // prefix.
    std::string property;
    // Why a public field stays as it is when every public field is taken (encapsulation.h's
    // leftAsTheyAre); empty where a property can hold it.
    std::string unfit{};

    friend bool operator==(const EncapsulationCandidate&, const EncapsulationCandidate&) = default;
};

// The class's fields in text order, read from the bytes and in the style as encapsulate() reads
// them; constants are left out. Whether a field can be taken is encapsulate()'s to say.
std::vector<EncapsulationCandidate> encapsulationCandidates(std::string_view bytes,
                                                            std::optional<CodeStyleId> style);

// The style that encapsulate() chooses for the class (encapsulationStyle), and its fields read
// in it, from one reading of the class.
struct ChosenCandidates
{
    CodeStyleId style = CodeStyleId::SubGetSet;
    std::vector<EncapsulationCandidate> candidates;
};
ChosenCandidates chosenEncapsulationCandidates(std::string_view bytes, CodeStyleId inUse);
