#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>

// A part of a record that a style's language does not take as the code would be written.
struct RefusedPart
{
    enum class Part { Name, Prefix, HelpLine };
    enum class Rule {
        Start,     // starts as no name of the language may ("_" in VBA)
        NoPrefix,  // empty, where the field would have the property's name
        Continues, // ends as a line that the language continues on the next one (" _" in VBA)
    };
    Part part;
    Rule rule;
    std::size_t helpLine = 0; // the help line's index, for a help line

    friend bool operator==(const RefusedPart&, const RefusedPart&) = default;
};

// The first part of the record that the style refuses, in the order name, prefix, help lines;
// nothing when its code in the style is what the language takes.
std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p);
