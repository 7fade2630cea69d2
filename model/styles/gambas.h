#pragma once

#include "model/styles/codestyle.h"
#include "model/styles/grammars.h"
#include "model/styles/lexicons.h"
#include "model/styles/valuespellings.h"

// "Gambas": "Property" lines with their help as "''" comments, the fields with their defaults,
// then each property's "Name_Read" function and "Name_Write" Sub, each followed by an empty
// line. The change test of a Variant compares the kinds first, as "<>" raises for an object
// against a value; "Or If" does not go on once the kinds differ.
namespace codestyles {

inline constexpr std::string_view gambasEitherTypes[] = {"Variant"};

inline constexpr std::string_view gambasTypes[] = {
    "Boolean", "Byte",    "Collection", "Date",   "Float",  "Integer", "Long",
    "Object",  "Pointer", "Short",      "Single", "String", "Variant"};

inline constexpr std::string_view gambasGetterStarts[] = {"Function"};
inline constexpr std::string_view gambasSetterStarts[] = {"Sub", "Procedure"};
inline constexpr std::string_view gambasProcedures[] = {"Function", "Sub", "Procedure"};
inline constexpr std::string_view gambasEnds[] = {"End", "End Sub", "End Function"};
inline constexpr std::string_view gambasIfEnds[] = {"End If", "Endif"};

// The event that a notifying setter raises with the property's name, declared at the top.
inline constexpr FixedLine gambasNotifyTop[] = {{0, "Event PropertyChanged(Name As String)"},
                                                {0, ""}};

inline constexpr CodeStyle gambas = {
    CodeStyleId::Gambas,
    "Gambas",
    "gambas",
    "\n",
    "  ",
    gambasTypes,
    {},
    {
        .declaration = "Private ",
        .as = " As ",
        .defaultMark = " = ",
        .help = "'' ",
        .emptyHelp = "''",
        .getterHead = "Private Function ",
        .getterType = "_Read() As ",
        .returned = "Return ",
        .endGetter = "End",
        .setterHead = "Private Sub ",
        .setterType = "_Write(Value As ",
        .setterEnd = ")",
        .testHead = "If ",
        .testTail = " <> Value Then",
        .assignment = " = Value",
        .endIf = "Endif",
        .endSetter = "End",
        .property = "Property ",
        .readProperty = "Property Read ",
        .writeProperty = "Property Write ",
        .notifyTop = gambasNotifyTop,
        .raiseHead = "Raise PropertyChanged(\"",
        .raiseTail = "\")",
    },
    {},
    {.emptyLineAfterEachPart = true},
    {
        .getter = {.starts = gambasGetterStarts,
                   .nameSuffix = "_Read",
                   .emptyParenthesesRequired = true},
        .setter = {.starts = gambasSetterStarts, .nameSuffix = "_Write"},
        .procedures = gambasProcedures,
        .procedureEnds = gambasEnds,
        .ifEnds = gambasIfEnds,
        .header = {.firstLines = gambasHeaderLines},
        .fieldPrefix = "$",
        .fieldSigil = "$",
        .names = {.identifiers = true, .otherStarts = "_", .typeRequired = true},
        .fieldNeedsPrefix = true,
    },
    {
        .types = gambasEitherTypes,
        .testHead = "If TypeOf(",
        .testMiddle = ") <> TypeOf(Value) Or If ",
        .testTail = " <> Value Then",
    },
    gambasLexicon,
    gambasGrammar,
    gambasValues,
};

} // namespace codestyles
