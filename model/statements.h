#pragma once

#include <optional>
#include <string>
#include <string_view>

// The single lines of property code as the reader by meaning takes them: keywords in any case,
// spaces and tabs anywhere between the parts, a comment after the code. Each parser reads one
// whole line and gives nothing for a line that is not its kind. Names and fields are single
// words; a type is trimmed with each run of spaces made one, a default trimmed.
namespace statements {

// Names, keywords and types compare without regard to ASCII case, as the language does.
bool sameFolded(std::string_view a, std::string_view b);
std::string foldedKey(std::string_view s);

// A space or a tab: what separates the parts of a line.
bool isSpace(char c);
// A letter, digit or underscore, or a byte of a character beyond ASCII.
bool isWordChar(char c);
// One word of word characters, not empty.
bool isWord(std::string_view s);
// Without the spaces and tabs at both ends.
std::string_view trimmed(std::string_view s);
// A type as written by hand: trimmed, each run of spaces inside it one space.
std::string collapsed(std::string_view s);

bool isBlank(std::string_view line);

// The line before its comment, if it has one.
std::string_view withoutComment(std::string_view line);

// A comment line: the text after its apostrophe, as it stands.
std::optional<std::string_view> helpText(std::string_view line);

// "Private field As Type" or "Dim ...", with "= default" after it or not.
struct Declaration
{
    std::string_view field;
    std::string type;
    std::string defaultValue; // empty when there is no "="
    bool dim = false;         // "Dim" rather than "Private"
};
std::optional<Declaration> declaration(std::string_view line);

// The head of a Sub, "Sub" and a space after "Public" or "Private" or not: a getter's,
// "Sub getName As Type" with "()" after the name or not; a setter's, "Sub setName(value As
// Type)" with "ByVal" before the value or not and any name for it; or another Sub's.
struct SubHead
{
    enum class Kind { Getter, Setter, Other };
    Kind kind = Kind::Other;
    std::string_view name;      // a getter's or setter's
    std::string_view parameter; // a setter's value
    std::string type;           // a getter's or setter's
};
std::optional<SubHead> subHead(std::string_view line);

// "Return field": the field.
std::optional<std::string_view> returnedField(std::string_view line);

// "If field <> parameter Then": the field.
std::optional<std::string_view> changeTest(std::string_view line, std::string_view parameter);

// "field = parameter": the field.
std::optional<std::string_view> assignment(std::string_view line, std::string_view parameter);

// "End Sub", "End If": block is the second word.
bool isEndOf(std::string_view line, std::string_view block);

// The lines of the styles with property procedures and property functions. Modifiers before a
// head ("Public", "Private", "Friend", "Static") are taken in any number.

// A property procedure's head: "Property Get Name[()] As Type" (a getter), "Property Let Name(
// [ByVal] value As Type)" or "Property Set ..." (a setter); any other Property, Sub or Function
// head is another's.
std::optional<SubHead> propertyProcedureHead(std::string_view line);

// A property function's head: "Function Name_Read() As Type" (a getter), "Sub Name_Write(Value
// As Type)" (a setter); any other Sub, Function or Procedure head is another's.
std::optional<SubHead> propertyFunctionHead(std::string_view line);

// "Property [Read|Write] Name As Type".
struct PropertyLine
{
    std::string_view name;
    std::string type;
    bool read = true;
    bool write = true;
};
std::optional<PropertyLine> propertyLine(std::string_view line);

// "Sub Class_Initialize()": the Sub that sets the defaults.
bool isInitializerHead(std::string_view line);

// "[Set] target = value": the value trimmed, without its comment.
struct LetStatement
{
    std::string_view target;
    std::string_view value;
};
std::optional<LetStatement> letStatement(std::string_view line);

// "If Not field Is parameter Then": the field.
std::optional<std::string_view> objectChangeTest(std::string_view line, std::string_view parameter);

// "End If" or "Endif".
bool isEndIf(std::string_view line);

// "End" alone.
bool isEnd(std::string_view line);

// A doc comment, "''" with one space after it or not, or a comment: the text after them.
std::optional<std::string_view> docText(std::string_view line);

} // namespace statements
