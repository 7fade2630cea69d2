#pragma once

#include "model/reading/reading.h"
#include "model/styles/codestyle.h"
#include "model/text/codelines.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The parts of a text in the exact shapes that a style's writer gives, as its lines stand and
// before anything is known of its properties: the announcements, the declarations, the
// initializer's lines, and each getter and setter as a unit. The reader by position
// (exactreader.h) pairs them into properties and solves each.
namespace exactreading {

using std::string_view;

// Whether s starts or ends with a piece: compared in place, as the pieces are a few bytes and
// the library's own tests call memcmp.
inline bool startsWith(string_view s, string_view start)
{
    return s.size() >= start.size() && std::equal(start.begin(), start.end(), s.begin());
}

inline bool endsWith(string_view s, string_view end)
{
    return s.size() >= end.size() && std::equal(end.begin(), end.end(), s.end() - end.size());
}

// Where a literal stands in a line: a run of the reader's places, in order, once found.
struct Places
{
    std::size_t first = 0;
    std::size_t count = 0;
    bool found = false;
};

// Help lines are kept as runs of lines: their texts are taken only for the records made, so
// that a long run that nothing follows costs no copies.
using HelpRun = LineRun;

// A getter or a setter as its lines stand, before anything is known of its property.
struct Unit
{
    bool getter = false;
    std::size_t first = 0; // its first help line, or its head
    std::size_t last = 0;  // its last line, the empty line after it included where it has one
    HelpRun help;
    string_view head;          // after the head's literal: the name, the separator and the type
    bool objectHead = false;   // a setter written with the object setter's head
    string_view body;          // a getter's line that gives back the field, after the indent
    string_view field;         // the field, where a line holds it alone
    bool fieldAlone = false;   // a line holds the field alone: field is it
    bool kindTest = false;     // a getter that asks whether its field holds an object
    bool test = false;         // a setter's change test
    bool eitherTest = false;   // the test for values of either kind
    bool renamed = false;      // a setter's parameter by its other name
    mutable Places separators; // in head: of the getter's or setter's type
    // A setter's help lines compared with its getter's, once.
    mutable const Unit* helpComparedWith = nullptr;
    mutable bool helpAgrees = false;
};

// A line that announces a property, with the help lines above it.
struct Announcement
{
    HelpRun help;
    string_view line;
};

struct Declaration
{
    std::size_t line = 0;
    string_view declared; // after the declaration's literal
    mutable Places asPlaces;
    mutable Places defaultPlaces;
};

// A unit, or an empty line of the getters' and setters' part (NoUnit), where it stands.
struct Item
{
    std::size_t unit;
    std::size_t line;
};
inline constexpr std::size_t NoUnit = static_cast<std::size_t>(-1);

// Reads a text's parts in order; the reader by position builds on it.
class TextParts
{
protected:
    // whole: a line that fits no part ends the reading; otherwise it is a stray line.
    TextParts(const std::vector<CodeLine>& lines, const CodeStyle& style, bool whole)
        : m_lines(lines), m_style(style), m_l(style.literals), m_whole(whole)
    {
    }

    bool exists(std::size_t i) const { return i < m_lines.size(); }
    string_view text(std::size_t i) const { return exists(i) ? m_lines[i].text : string_view(); }
    // An empty line, or one that a copy lost at the end of the text.
    bool emptyOrPast(std::size_t i) const { return !exists(i) || m_lines[i].text.empty(); }
    // The help lines from i on, as the style writes them above a getter and a setter.
    HelpRun helpRun(std::size_t& i) const;
    // A help line's text. An empty help line is written as emptyHelp alone, never as help with
    // nothing after, so that each line gives one text and each text one line.
    std::optional<string_view> helpText(string_view line) const
    {
        if (line.size() == m_l.emptyHelp.size() && startsWith(line, m_l.emptyHelp))
            return string_view();
        if (line.size() > m_l.help.size() && startsWith(line, m_l.help))
            return line.substr(m_l.help.size());
        return std::nullopt;
    }
    // The parts before the properties' getters and setters, then those as units; false where
    // the text is not in the style's shapes.
    bool parts();
    // The setter's literals that name its parameter, by its usual name or its other.
    struct Parameter
    {
        string_view setterType, testTail, objectTestTail, assignment, eitherTestMiddle,
            eitherTestTail;
    };
    Parameter parameter(bool renamed) const;

    const std::vector<CodeLine>& m_lines;
    const CodeStyle& m_style;
    const CodeLiterals& m_l;
    bool m_whole;
    std::vector<Announcement> m_announcements;
    std::vector<Declaration> m_declarations;
    std::vector<string_view> m_initializerLines;
    std::vector<Unit> m_units;
    std::vector<Item> m_items;
    Skips m_strayLines; // the lines that fit no part, where the reading is not whole

private:
    // The getters and setters from line i on, each as a unit, and the empty lines between them.
    bool units(std::size_t i);
    // A getter or a setter whose head stands at i.
    std::optional<Unit> unitAt(std::size_t i) const;
    // The line at i after the indent given as a count of levels, or nothing when it has not so
    // many.
    std::optional<string_view> indented(std::size_t i, std::size_t levels) const;
    // A getter's body from i: the line that gives back the field, or, for a type of either kind,
    // the test of what the field holds around that line with "Set" and without. Gives the index
    // of the line after it.
    std::optional<std::size_t> getterBody(std::size_t i, Unit& unit) const;
    // A setter's body from i, its parameter by its usual name or else by its other.
    std::optional<std::size_t> setterBody(std::size_t i, Unit& unit) const;
    // A setter's body from i: the change test around the assignment, or the assignment alone.
    // Gives the index of the line after it.
    std::optional<std::size_t> setterBody(std::size_t i, Unit& unit, const Parameter& named) const;
};

} // namespace exactreading
