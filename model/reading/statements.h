#pragma once

#include "model/styles/codestyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The single lines of property code as the reader by meaning takes them, in a style's own
// shapes: keywords in any case, spaces and tabs anywhere between the parts, a comment after the
// code. Each parser reads one whole line and gives nothing for a line that is not its kind.
// Names and fields are single words; a type is trimmed with each run of spaces made one, a
// default trimmed.
namespace statements {

bool isBlank(std::string_view line);

// A comment line: the text after its apostrophe, as it stands.
std::optional<std::string_view> helpText(std::string_view line);
// A comment line as the style writes its help: where that is "''" with a space, one more
// apostrophe and one space are the comment's mark too.
std::optional<std::string_view> helpText(std::string_view line, const CodeStyle& style);

// A line's code as the parsers below read it, worked out once for a line that several of them
// try (LineCodes keeps it for every reading of a text).
struct LineCode
{
    std::string_view code;           // before the comment, from its first word
    std::string_view afterModifiers; // past any "Public", "Private", "Friend" and "Static"
};
LineCode lineCode(std::string_view line);

// "Private field As Type" or "Dim ...", with "= default" after it or not.
struct Declaration
{
    std::string_view field;
    std::string type;
    std::string defaultValue; // empty when there is no "="
    bool dim = false;         // "Dim" rather than "Private"
};
std::optional<Declaration> declaration(const LineCode& line);

// The head of a getter, a setter, or another procedure of the style (see HandShapes).
struct SubHead
{
    enum class Kind { Getter, Setter, Other };
    Kind kind = Kind::Other;
    std::string_view name;      // a getter's or setter's
    std::string_view parameter; // a setter's value
    std::string_view type;      // a getter's or setter's, trimmed: collapsed once it is taken
    std::size_t start = 0;      // which of the style's starts: 1 for "Property Set"
};
std::optional<SubHead> head(const LineCode& line, const CodeStyle& style);

// A line that announces a property, in a style that has them: "Property [Read|Write] Name As
// Type", its keywords as the style writes them.
struct PropertyLine
{
    std::string_view name;
    std::string type;
    bool read = true;
    bool write = true;
};
std::optional<PropertyLine> propertyLine(const LineCode& line, const CodeStyle& style);

// The head of the Sub that sets the defaults, "()" after it or not, in a style that has one.
bool isInitializerHead(const LineCode& line, const CodeStyle& style);

// The line of a getter that gives back its field: "Return field", or "[Set] name = field"
// where the getter assigns its name.
std::optional<std::string_view> returnedField(const LineCode& line, const CodeStyle& style,
                                              std::string_view name);

// "[Set] target = value": the value trimmed, without its comment.
struct LetStatement
{
    std::string_view target;
    std::string_view value;
};
std::optional<LetStatement> letStatement(const LineCode& line);

// "[Set] field = parameter": the field.
std::optional<std::string_view> assignment(const LineCode& line, std::string_view parameter);

// "If IsObject(field) Then": the field.
std::optional<std::string_view> objectTest(const LineCode& line);

// "If field <> parameter Then", "If Not field Is parameter Then" or "If TypeOf(field) <>
// TypeOf(parameter) Or If field <> parameter Then": the field.
std::optional<std::string_view> changeTest(const LineCode& line, std::string_view parameter);

// "Attribute Procedure.Name = value" inside a procedure, as the language's own editor saves its
// description ("VB_Description") and such: the value as it stands, trimmed.
struct ProcedureAttribute
{
    std::string_view procedure;
    std::string_view name;
    std::string_view value;
};
std::optional<ProcedureAttribute> procedureAttribute(const LineCode& line);

// The text of a string literal, "..." with each quote inside doubled; nothing for other text.
std::optional<std::string> stringLiteral(std::string_view text);

// The modifiers that a line's code starts with, as they stand: "Friend", "Public Static".
std::string_view modifiersOf(const LineCode& line);

// One of the phrases alone on the line: "End Sub", "Endif".
bool isOneOf(const LineCode& line, std::span<const std::string_view> phrases);

// Whether a line that starts as a declaration ("Private", "Public", "Dim", any modifiers)
// declares something other than a field: a procedure of any style, an event, a type, an enum,
// an external procedure or a class.
bool declaresOtherThanAField(std::string_view line);

// Whether a line is one that only the style writes: a getter's or setter's head, a property
// line, the initializer's head. Another style's reading skips it. This is asked of every line
// that a reading skipped, for every other style: the first letters of the style's shapes are
// worked out once, and a line is tried only against the shapes that start with its letter.
class OwnLines
{
public:
    explicit OwnLines(const CodeStyle& style);
    bool operator()(const LineCode& line) const;

private:
    const CodeStyle& m_style;
    // Sets of first letters (see letterBit).
    std::uint64_t m_initializer;
    std::uint64_t m_property;
    std::uint64_t m_getter;
    std::uint64_t m_setter;
};

} // namespace statements
