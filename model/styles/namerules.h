#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// A part of a record that a style's language does not take as the code would be written: what
// the window's and the command line's messages about it are made from, and the part to change.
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
    // What the language refuses of it: the first character of a name or prefix for Start, the
    // character for Character, the name for Keyword, the name of the list's property that has
    // it for Taken, the mark at the end of a help line for Continues; empty for Missing and
    // NoPrefix. It views the record's text (or the list's), which must outlive it.
    std::string_view text{};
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
    // A property of the list: its index and its name as it was added, which the ListNames keeps.
    struct Entry
    {
        std::size_t index;
        std::string_view name;
    };
    // Adds the name of the list's next property.
    void add(std::string_view name);
    // The first property of the list with the name; nothing when none has it.
    std::optional<Entry> find(std::string_view name) const;

private:
    const CodeStyle* m_style;
    // The first property of each folded name: its index and its name.
    std::unordered_map<std::string, std::pair<std::size_t, std::string>> m_first;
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
