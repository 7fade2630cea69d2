#pragma once

#include <string_view>

// Why a reader skipped a line, or what it could not keep of a line it read, as the report shows
// it.
namespace skipreasons {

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

// The field reader's.
inline constexpr std::string_view Array = "an array, which a property does not hold";
inline constexpr std::string_view Constant = "a constant, which has no setter";
inline constexpr std::string_view NoType = "a declaration without \"As\" and a type";
inline constexpr std::string_view NotOneWord = "a field's name that is not one word";

// Lines read into a property, with something of theirs that the list does not keep and the code
// written back leaves out.
inline constexpr std::string_view WrittenAsPublic = "read, but written back as Public";
inline constexpr std::string_view WrittenAsPrivate = "read, but written back as Private";
inline constexpr std::string_view AttributeNotKept =
    "an attribute that the code written back leaves out";

} // namespace skipreasons
