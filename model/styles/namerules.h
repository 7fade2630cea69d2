#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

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

// The names of a list's properties as the style's language compares them, each looked up in a
// time that does not grow with the list: a table read row by row checks each row against all
// those before it.
class ListNames
{
public:
    explicit ListNames(const CodeStyle& style, std::span<const TProperty> list = {});
    // Adds the name of the list's next property.
    void add(std::string_view name);
    // The index of the first property of the list with the name; nothing when none has it.
    std::optional<std::size_t> find(std::string_view name) const;

private:
    const CodeStyle* m_style;
    std::unordered_map<std::string, std::size_t> m_first;
    std::size_t m_count = 0;
};

// The first part of the record that the style refuses, in the order name, type, prefix, help
// lines; nothing when its code in the style is what the language takes. list holds the other
// properties that its code stands with, whose names it may not take: looked up in ListNames,
// or one by one.
std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p,
                                       const ListNames& list);
std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p,
                                       std::span<const TProperty> list = {});

// Whether the style's language takes two names for one: in any case, where names are its
// identifiers.
bool sameName(const CodeStyle& style, std::string_view a, std::string_view b);
