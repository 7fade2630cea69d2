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

// VB.NET: no module grammar yet; its text is not read back.
inline constexpr Grammar vbnetGrammar{};

} // namespace codestyles
