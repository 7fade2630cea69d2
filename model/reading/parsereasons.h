#pragma once

#include <string_view>

// Why the module parser took a statement for no member, as a report shows it.
namespace parsereasons {

inline constexpr std::string_view OutsideProcedure = "a statement outside any procedure";
inline constexpr std::string_view DeclarationWithoutName = "a declaration without a name";
inline constexpr std::string_view DeclarationDoesNotParse =
    "a declaration that does not read as names with their types";
inline constexpr std::string_view ModifiersWithoutStatement =
    "an access word or modifier before a statement that takes none";
inline constexpr std::string_view ProcedureWithoutName = "a procedure's head without a name";
inline constexpr std::string_view PropertyWithoutAccessor = "a Property without Get, Let or Set";
inline constexpr std::string_view PropertyLineWithoutName = "a Property line without a name";
inline constexpr std::string_view PropertyLineDoesNotParse =
    "a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]";
inline constexpr std::string_view EnumWithoutName = "an Enum without a name";
inline constexpr std::string_view TypeWithoutName = "a user type without a name";
inline constexpr std::string_view EventWithoutName = "an Event without a name";
inline constexpr std::string_view DeclareWithoutName = "an external procedure without a name";
inline constexpr std::string_view ClassNameMissing = "an Implements or Inherits without a class";
inline constexpr std::string_view OptionWithoutWord = "an Option without its word";
inline constexpr std::string_view AttributeWithoutName = "an Attribute without a name";
inline constexpr std::string_view UnknownDirective =
    "a directive that is not #If, #ElseIf, #Else, #End If or #Const";
// An end at module level, by what it ends.
inline constexpr std::string_view EndSubWithoutSub = "an End Sub without its Sub";
inline constexpr std::string_view EndFunctionWithoutFunction =
    "an End Function without its Function";
inline constexpr std::string_view EndPropertyWithoutProperty =
    "an End Property without its Property";
inline constexpr std::string_view EndProcedureWithoutProcedure =
    "an End Procedure without its Procedure";
inline constexpr std::string_view EndWithoutProcedure = "an End without its procedure";
inline constexpr std::string_view EndOperatorWithoutOperator =
    "an End Operator without its Operator";
inline constexpr std::string_view EndEnumWithoutEnum = "an End Enum without its Enum";
inline constexpr std::string_view EndTypeWithoutType = "an End of a user type without its head";
inline constexpr std::string_view EndInterfaceWithoutInterface =
    "an End Interface without its Interface";
inline constexpr std::string_view EndEventWithoutEvent = "an End Event without its Custom Event";
// VB.NET's frame.
inline constexpr std::string_view ContainerWithoutName =
    "a Namespace, Class, Module, Structure or Interface without a name";
inline constexpr std::string_view ImportsWithoutName = "an Imports without a namespace";
inline constexpr std::string_view DelegateWithoutName =
    "a Delegate without Sub or Function and a name";
inline constexpr std::string_view PropertyWithoutName = "a Property without a name";
inline constexpr std::string_view PropertyDoesNotParse =
    "a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]";

} // namespace parsereasons
