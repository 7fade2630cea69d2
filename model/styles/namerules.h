#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// A part of a record that a style's language does not take as the code would be written.
struct RefusedPart
{
    enum class Part { Name, Type, Prefix, HelpLine };
    enum class Rule {
        Start,     // starts as no name of the language may ("_" or a digit in VBA)
        Character, // holds a character that no name of the language holds (" ", "-", an emoji)
        Keyword,   // one of the language's reserved words, in any case
        Taken,     // the name of another property of the list, in any case
        Missing,   // empty, where the language needs a name or a type
        NoPrefix,  // empty, where the field would have the property's name
        Continues, // ends as a line that the language continues on the next one (" _" in VBA)
    };
    Part part;
    Rule rule;
    std::size_t helpLine = 0; // the help line's index, for a help line
    // The bytes of the part's text to change: the character at fault, else the whole text.
    std::size_t begin = 0;
    std::size_t size = 0;
    std::size_t other = 0; // the index in the list of the property whose name is taken

    friend bool operator==(const RefusedPart&, const RefusedPart&) = default;
};

// The first part of the record that the style refuses, in the order name, type, prefix, help
// lines; nothing when its code in the style is what the language takes. list holds the other
// properties that its code stands with, whose names it may not take.
std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p,
                                       std::span<const TProperty> list = {});

// Whether the style's language takes two names for one: in any case, where names are its
// identifiers.
bool sameName(const CodeStyle& style, std::string_view a, std::string_view b);
