#pragma once

#include "codelines.h"
#include "codereader.h"
#include "codestyle.h"

#include <optional>
#include <string_view>
#include <vector>

// The readers behind readCodeText, which chooses between their readings, and the reasons they
// give for a line they skip.
namespace readers {

// Notes a line that a reader could not place; readCodeText puts them in line order.
void skipLine(CodeReading& reading, const CodeLine& line, std::string_view reason);

// By position: the generator's own shapes, exactly: declarations at the top, newest first,
// then each property's Subs in list order, each going with its declaration by its place.
// wholeOnly stops at the first line skipped, for a caller that takes only a whole reading.
CodeReading readByPosition(const std::vector<CodeLine>& lines, bool wholeOnly = false);

// By meaning: code written or edited by hand, keywords in any case, spaces and blank lines
// anywhere, other code in between, declarations in any order; Subs go with declarations by
// the field they use.
CodeReading readByMeaning(const std::vector<CodeLine>& lines);

// By meaning, in a style with property procedures or property functions: see propertyreader.cpp.
CodeReading readProperties(const std::vector<CodeLine>& lines, CodeLayout layout);

// By position, in a style with property procedures or property functions: the records whose
// code is exactly these lines, or nothing when the lines are not such code.
std::optional<std::vector<TProperty>> readPropertiesByPosition(const std::vector<CodeLine>& lines,
                                                               const CodeStyle& style);

// Whether the records written in the style give exactly these lines.
bool writesLines(const std::vector<TProperty>& properties, const CodeStyle& style,
                 const std::vector<CodeLine>& lines);

inline constexpr std::string_view StrayLine =
    "expected a property's Subs: help lines, \"Sub get\" or an empty line";
inline constexpr std::string_view OtherCode = "not a property's declaration, Sub or help line";
inline constexpr std::string_view OtherSub = "a Sub that is not a property's getter or setter";
inline constexpr std::string_view LooseHelp = "a comment with no property's Sub below it";
inline constexpr std::string_view SetterHelpDiffers =
    "help lines of a setter that differ from its getter's";
inline constexpr std::string_view SecondSub = "a second getter or setter for the same property";
inline constexpr std::string_view SecondDeclaration = "a second declaration of the same field";
inline constexpr std::string_view NoSubs = "a declaration with no Subs below for its property";
inline constexpr std::string_view NoDeclaration = "a property's Subs with no declaration above";
inline constexpr std::string_view UnusedDeclaration = "a declaration that no getter or setter uses";
inline constexpr std::string_view UndeclaredField =
    "a getter or setter whose field has no declaration";
inline constexpr std::string_view Disagrees =
    "the declaration does not agree with its property's Subs";
inline constexpr std::string_view SetterDisagrees =
    "a setter that does not agree with its property's getter";
inline constexpr std::string_view PropertyWithoutFunctions =
    "a Property line without the functions it names";
inline constexpr std::string_view FunctionsWithoutProperty =
    "a property's function that no Property line names";
inline constexpr std::string_view UndeclaredDefault = "a default for a field that is not declared";
inline constexpr std::string_view SecondDefault = "a second default for the same field";

} // namespace readers
