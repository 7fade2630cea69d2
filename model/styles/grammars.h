#pragma once

#include "model/styles/grammar.h"

#include <string_view>

// Each style's statements beyond the shared ones, for the one module parser.
namespace codestyles {

// "Sub get/set": Subs alone, with "End Sub"; the getter gives its value with "As T".
inline constexpr ProcedureWord subProcedureWords[] = {{"Sub", ProcedureKind::Sub}};
inline constexpr std::string_view subProcedureEnds[] = {"Sub"};
inline constexpr AccessWord subAccessWords[] = {
    {"Public", Access::Public}, {"Private", Access::Private}, {"Dim", Access::Dim}};

inline constexpr Grammar subGrammar{
    .procedures = subProcedureWords,
    .procedureEnds = subProcedureEnds,
    .access = subAccessWords,
    .enums = EnumForm::Block,
    .userType = "Type",
    .events = true,
};

// "VBA / VB6": Property Get, Let and Set procedures, each ended by its own "End" word; a bare
// "End" is the statement that stops the program.
inline constexpr ProcedureWord vbaProcedureWords[] = {{"Sub", ProcedureKind::Sub},
                                                      {"Function", ProcedureKind::Function}};
inline constexpr std::string_view vbaProcedureEnds[] = {"Sub", "Function", "Property"};
inline constexpr AccessWord vbaAccessWords[] = {{"Public", Access::Public},
                                                {"Private", Access::Private},
                                                {"Friend", Access::Friend},
                                                {"Global", Access::Global},
                                                {"Dim", Access::Dim}};
inline constexpr std::string_view vbaDeclareModifiers[] = {"PtrSafe"};
inline constexpr std::string_view vbaDeclareTail[] = {"Lib", "Alias"};
inline constexpr DefaultTypeWord vbaDefaultTypes[] = {
    {"DefBool", "Boolean"}, {"DefByte", "Byte"},       {"DefInt", "Integer"},
    {"DefLng", "Long"},     {"DefLngLng", "LongLong"}, {"DefLngPtr", "LongPtr"},
    {"DefCur", "Currency"}, {"DefSng", "Single"},      {"DefDbl", "Double"},
    {"DefDec", "Decimal"},  {"DefDate", "Date"},       {"DefStr", "String"},
    {"DefObj", "Object"},   {"DefVar", "Variant"}};
inline constexpr TypeSuffix vbaTypeSuffixes[] = {
    {'%', "Integer"}, {'&', "Long"},     {'^', "LongLong"}, {'!', "Single"},
    {'#', "Double"},  {'@', "Currency"}, {'$', "String"}};
// A class module as the editor exports it: "VERSION 1.0 CLASS", the "BEGIN" ... "END" block of
// its settings and its "Attribute VB_Name = ..." lines.
inline constexpr std::string_view vbaHeaderBlockStart = "BEGIN";
inline constexpr std::string_view vbaHeaderBlockEnd = "END";

inline constexpr Grammar vbaGrammar{
    .procedures = vbaProcedureWords,
    .propertyProcedures = true,
    .procedureEnds = vbaProcedureEnds,
    .access = vbaAccessWords,
    .enums = EnumForm::Block,
    .userType = "Type",
    .events = true,
    .withEvents = true,
    .implements = true,
    .options = true,
    .attributes = true,
    .reDim = true,
    .declare = "Declare",
    .declareModifiers = vbaDeclareModifiers,
    .declareNamesKind = true,
    .declareTail = vbaDeclareTail,
    .defaultTypes = vbaDefaultTypes,
    .typeSuffixes = vbaTypeSuffixes,
    .headerVersion = "VERSION",
    .headerBlockStart = vbaHeaderBlockStart,
    .headerBlockEnd = vbaHeaderBlockEnd,
    .headerAttributes = "VB_",
};

// "Gambas": "End" alone ends a procedure (as do "End Sub", "End Function" and "End Procedure"),
// "Procedure" is a Sub, "Fast" and "Unsafe" may stand before a head, and an enumeration is one
// line.
inline constexpr ProcedureWord gambasProcedureWords[] = {{"Sub", ProcedureKind::Sub},
                                                         {"Procedure", ProcedureKind::Sub},
                                                         {"Function", ProcedureKind::Function}};
inline constexpr std::string_view gambasProcedureEnds[] = {"Sub", "Function", "Procedure"};
inline constexpr AccessWord gambasAccessWords[] = {{"Public", Access::Public},
                                                   {"Private", Access::Private}};
inline constexpr std::string_view gambasModifiers[] = {"Fast", "Unsafe"};
inline constexpr std::string_view gambasDeclareTail[] = {"In", "Exec"};
// The comment that the editor writes as a file's first line.
inline constexpr std::string_view gambasHeaderLines[] = {"' Gambas class file",
                                                         "' Gambas module file"};

inline constexpr Grammar gambasGrammar{
    .procedures = gambasProcedureWords,
    .procedureEnds = gambasProcedureEnds,
    .bareEndEndsProcedure = true,
    .access = gambasAccessWords,
    .modifiers = gambasModifiers,
    .propertyLines = true,
    .optionalCarriesOver = true,
    .enums = EnumForm::Line,
    .userType = "Struct",
    .events = true,
    .inherits = true,
    .create = true,
    .exports = true,
    .declare = "Extern",
    .declareTail = gambasDeclareTail,
    .headerFirstLines = gambasHeaderLines,
};

// VB.NET: a file of Imports and Namespaces around Classes, Modules and Structures whose members
// are the module's; Property blocks of Get and Set, or auto-implemented properties on one line;
// attributes before members; statements that go on over line breaks after a comma, an opening
// bracket or an operator, and before a closing bracket; lambdas of many lines. "End Sub",
// "End Function", "End Property" and "End Operator" each end any procedure.
inline constexpr ProcedureWord vbnetProcedureWords[] = {{"Sub", ProcedureKind::Sub},
                                                        {"Function", ProcedureKind::Function},
                                                        {"Operator", ProcedureKind::Function}};
inline constexpr std::string_view vbnetProcedureEnds[] = {"Sub", "Function", "Property",
                                                          "Operator"};
inline constexpr AccessWord vbnetAccessWords[] = {{"Public", Access::Public},
                                                  {"Private", Access::Private},
                                                  {"Friend", Access::Friend},
                                                  {"Protected", Access::Protected},
                                                  {"Dim", Access::Dim}};
inline constexpr std::string_view vbnetModifiers[] = {
    "Partial",      "MustInherit", "NotInheritable", "Overridable", "Overrides", "NotOverridable",
    "MustOverride", "Overloads",   "Shadows",        "ReadOnly",    "WriteOnly", "Default",
    "Async",        "Iterator",    "Widening",       "Narrowing",   "Custom"};
inline constexpr std::string_view vbnetBodilessModifiers[] = {"MustOverride"};
inline constexpr ContainerWord vbnetContainers[] = {{"Namespace", ContainerKind::Namespace},
                                                    {"Class", ContainerKind::Class},
                                                    {"Module", ContainerKind::Module},
                                                    {"Structure", ContainerKind::Structure}};
inline constexpr AccessorWord vbnetPropertyAccessors[] = {{"Get", ProcedureKind::PropertyGet},
                                                          {"Set", ProcedureKind::PropertySet}};
inline constexpr AccessorWord vbnetEventAccessors[] = {{"AddHandler", ProcedureKind::Sub},
                                                       {"RemoveHandler", ProcedureKind::Sub},
                                                       {"RaiseEvent", ProcedureKind::Sub}};
inline constexpr std::string_view vbnetDeclareModifiers[] = {"Ansi", "Unicode", "Auto"};
inline constexpr std::string_view vbnetDeclareTail[] = {"Lib", "Alias"};
inline constexpr TypeSuffix vbnetTypeSuffixes[] = {{'%', "Integer"}, {'&', "Long"},
                                                   {'!', "Single"},  {'#', "Double"},
                                                   {'@', "Decimal"}, {'$', "String"}};
inline constexpr std::string_view vbnetNewInitializers[] = {"With", "From"};
// clang-format off
inline constexpr std::string_view vbnetContinuesAfter[] = {
    ",", "(", "{", ".", "=", "<", ">", "<>", "<=", ">=", "+", "-", "*", "/", "\\", "^", "&",
    ":=", "+=", "-=", "*=", "/=", "\\=", "^=", "&=", "<<", ">>", "<<=", ">>=",
    "And", "AndAlso", "Or", "OrElse", "Xor", "Mod", "Is", "IsNot", "Like"};
// clang-format on
inline constexpr std::string_view vbnetContinuesBefore[] = {")", "}"};
inline constexpr std::string_view vbnetOtherDirectives[] = {
    "Region", "ExternalSource", "ExternalChecksum", "Disable", "Enable"};

inline constexpr Grammar vbnetGrammar{
    .procedures = vbnetProcedureWords,
    .procedureEnds = vbnetProcedureEnds,
    .access = vbnetAccessWords,
    .modifiers = vbnetModifiers,
    .enums = EnumForm::Block,
    .userType = "Structure",
    .events = true,
    .withEvents = true,
    .implements = true,
    .inherits = true,
    .options = true,
    .declare = "Declare",
    .declareModifiers = vbnetDeclareModifiers,
    .declareNamesKind = true,
    .declareTail = vbnetDeclareTail,
    .typeSuffixes = vbnetTypeSuffixes,
    .containers = vbnetContainers,
    .interfaceBlock = "Interface",
    .imports = true,
    .delegate = "Delegate",
    .sharedWord = "Shared",
    .readOnlyWord = "ReadOnly",
    .writeOnlyWord = "WriteOnly",
    .bodilessModifiers = vbnetBodilessModifiers,
    .propertyAccessors = vbnetPropertyAccessors,
    .customEvent = "Custom",
    .eventAccessors = vbnetEventAccessors,
    .operatorProcedure = "Operator",
    .implementsClause = "Implements",
    .handlesClause = "Handles",
    .attributeBlocks = true,
    .typeParameters = true,
    .nullableMark = "?",
    .newInitializers = vbnetNewInitializers,
    .multiLineLambdas = true,
    .continuesAfter = vbnetContinuesAfter,
    .continuesBefore = vbnetContinuesBefore,
    .otherDirectives = vbnetOtherDirectives,
};

} // namespace codestyles
