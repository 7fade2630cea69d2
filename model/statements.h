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

} // namespace statements
