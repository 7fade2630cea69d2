#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>
#include <string_view>

// A part of a record that a style's language does not take as the code would be written: what
// the window's and the command line's messages about it are made from.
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
    // What the language refuses of it: the first character of a name or prefix for Start, the
    // mark at the end of a help line for Continues; empty for NoPrefix. It views the record's
    // text, which must outlive it.
    std::string_view text{};

    friend bool operator==(const RefusedPart&, const RefusedPart&) = default;
};

// The first part of the record that the style refuses, in the order name, prefix, help lines;
// nothing when its code in the style is what the language takes.
std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p);
