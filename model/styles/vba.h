#pragma once

#include "model/styles/codestyle.h"
#include "model/styles/grammars.h"
#include "model/styles/lexicons.h"
#include "model/styles/valuespellings.h"

// "VBA / VB6": the fields in list order, their defaults set in Class_Initialize, then each
// property's "Property Get" and "Property Let" (or "Property Set" for an object type), each
// followed by an empty line. A field of a fixed-length "String * n" keeps its length; its
// procedures take and give a String, as the language allows the length for fields only.
// A Variant may hold an object: its getter gives it back with "Set" when it does, and it has
// both a "Property Let" and a "Property Set". It has no change test: the language's "Or" does
// not stop at its first side, so no one-line test holds for Null, objects, arrays and a text
// against a number at once.
namespace codestyles {

inline constexpr std::string_view vbaTypes[] = {
    "Boolean", "Byte",     "Collection", "Currency", "Date",   "Double", "Integer",
    "Long",    "LongLong", "LongPtr",    "Object",   "Single", "String", "Variant"};

// The language's own value types, which it assigns without "Set".
inline constexpr std::string_view vbaValueTypes[] = {
    "Boolean", "Byte",     "Integer", "Long",    "LongLong", "LongPtr", "Single",
    "Double",  "Currency", "Date",    "Decimal", "String",   "Variant"};

inline constexpr std::string_view vbaEitherTypes[] = {"Variant"};

inline constexpr std::string_view vbaGetterStarts[] = {"Property Get"};
inline constexpr std::string_view vbaSetterStarts[] = {"Property Let", "Property Set"};
inline constexpr std::string_view vbaProcedures[] = {"Sub", "Function", "Property"};
inline constexpr std::string_view vbaEnds[] = {"End Property"};
inline constexpr std::string_view vbaIfEnds[] = {"End If", "Endif"};
// A class module as the editor exports it: "VERSION 1.0 CLASS", the "BEGIN" ... "END" block of
// its settings, its "Attribute VB_Name = ..." lines and the "Option Explicit" that the code
// starts with.
inline constexpr std::string_view vbaHeaderKeywords[] = {"VERSION", "Attribute", "Option"};

// The event that a notifying setter raises with the property's name, declared at the top.
inline constexpr FixedLine vbaNotifyTop[] = {
    {0, "Public Event PropertyChanged(ByVal Name As String)"}, {0, ""}};

inline constexpr CodeStyle vba = {
    CodeStyleId::Vba,
    "VBA / VB6",
    "vba",
    "\r\n",
    "    ",
    vbaTypes,
    vbaValueTypes,
    {
        .declaration = "Private ",
        .as = " As ",
        .defaultMark = " = ",
        .help = "'",
        .emptyHelp = "'",
        .getterHead = "Public Property Get ",
        .getterType = "() As ",
        .returned = " = ",
        .endGetter = "End Property",
        .setterHead = "Public Property Let ",
        .objectSetterHead = "Public Property Set ",
        .setterType = "(ByVal value As ",
        .setterEnd = ")",
        .testHead = "If ",
        .testTail = " <> value Then",
        .objectTestHead = "If Not ",
        .objectTestTail = " Is value Then",
        .assignment = " = value",
        .objectSet = "Set ",
        .endIf = "End If",
        .endSetter = "End Property",
        .initializer = "Private Sub Class_Initialize()",
        .endInitializer = "End Sub",
        .fixedStringInProcedures = "String",
        .notifyTop = vbaNotifyTop,
        .raiseHead = "RaiseEvent PropertyChanged(\"",
        .raiseTail = "\")",
    },
    {
        .usualName = "value",
        .setterType = "(ByVal NewValue As ",
        .testTail = " <> NewValue Then",
        .objectTestTail = " Is NewValue Then",
        .assignment = " = NewValue",
    },
    {.emptyLineAfterEachPart = true, .getterAssignsName = true},
    {
        .getter = {.starts = vbaGetterStarts},
        .setter = {.starts = vbaSetterStarts},
        .procedures = vbaProcedures,
        .procedureEnds = vbaEnds,
        .ifEnds = vbaIfEnds,
        .initializer = "Sub Class_Initialize",
        .header = {.keywords = vbaHeaderKeywords,
                   .blockStart = vbaHeaderBlockStart,
                   .blockEnd = vbaHeaderBlockEnd},
        .untypedListType = "Variant",
        .names = {.identifiers = true, .lettersBeyondAscii = true, .typeRequired = true},
        .fieldNeedsPrefix = true,
        .lineContinuation = "_",
    },
    {
        .types = vbaEitherTypes,
        .isObjectHead = "If IsObject(",
        .isObjectTail = ") Then",
        .otherwise = "Else",
        .bothSetters = true,
    },
    vbaLexicon,
    vbaGrammar,
    vbaValues,
};

} // namespace codestyles
