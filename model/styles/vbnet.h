#pragma once

#include "model/styles/codestyle.h"
#include "model/styles/grammars.h"
#include "model/styles/lexicons.h"
#include "model/styles/valuespellings.h"

// "VB.NET": what stands between a "Class" line and its "End Class": the fields with their
// defaults ("As New T()" for a new object of the field's own type), then each property as a
// "Property ... End Property" block with its "Get" and "Set(value As T)", "ReadOnly" or
// "WriteOnly" where it has only one, and its help lines above it as a documentation comment,
// each followed by an empty line. Framework types are named in full: the code needs no Imports.
// The language ignores case in names, so a field needs a prefix ("_" is the usual one).
//
// The change test holds under Option Strict On for every type: "<>" for the value types below,
// whose "<>" compares values; Object.Equals for any other type, which compares an object by its
// own Equals, a boxed value by its value and Nothing with either side.
namespace codestyles {

inline constexpr std::string_view vbnetTypes[] = {"Boolean",
                                                  "Byte",
                                                  "Char",
                                                  "Date",
                                                  "Decimal",
                                                  "Double",
                                                  "Integer",
                                                  "Long",
                                                  "Object",
                                                  "Short",
                                                  "Single",
                                                  "String",
                                                  "System.Collections.Generic.List(Of String)",
                                                  "System.Guid",
                                                  "System.TimeSpan"};

// The types whose "<>" compares values under Option Strict On: the language's own value types
// with Date, Decimal, Char and String, their framework names, and framework structures that
// define it. A Nullable is not among them: "<>" with Nothing gives Nothing, which If takes as
// False, so a first value would never be let in.
inline constexpr std::string_view vbnetValueTypes[] = {"Boolean",
                                                       "Byte",
                                                       "SByte",
                                                       "Short",
                                                       "UShort",
                                                       "Integer",
                                                       "UInteger",
                                                       "Long",
                                                       "ULong",
                                                       "Single",
                                                       "Double",
                                                       "Decimal",
                                                       "Char",
                                                       "String",
                                                       "Date",
                                                       "System.Boolean",
                                                       "System.Byte",
                                                       "System.SByte",
                                                       "System.Int16",
                                                       "System.UInt16",
                                                       "System.Int32",
                                                       "System.UInt32",
                                                       "System.Int64",
                                                       "System.UInt64",
                                                       "System.Single",
                                                       "System.Double",
                                                       "System.Decimal",
                                                       "System.Char",
                                                       "System.String",
                                                       "System.DateTime",
                                                       "System.TimeSpan",
                                                       "System.DateTimeOffset",
                                                       "System.Guid"};

inline constexpr TextEscape vbnetHelpEscapes[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};

inline constexpr FixedLine vbnetNotifyTop[] = {
    {0, "Implements System.ComponentModel.INotifyPropertyChanged"}, {0, ""}};

inline constexpr FixedLine vbnetNotifyMembers[] = {
    {0, "Public Event PropertyChanged As System.ComponentModel.PropertyChangedEventHandler "
        "Implements System.ComponentModel.INotifyPropertyChanged.PropertyChanged"},
    {0, ""},
    {0, "Protected Overridable Sub OnPropertyChanged(name As String)"},
    {1, "RaiseEvent PropertyChanged(Me, New System.ComponentModel.PropertyChangedEventArgs(name))"},
    {0, "End Sub"},
    {0, ""}};

inline constexpr CodeStyle vbnet = {
    CodeStyleId::VbNet,
    "VB.NET",
    "vbnet",
    "\r\n",
    "    ",
    vbnetTypes,
    vbnetValueTypes,
    {
        .declaration = "Private ",
        .as = " As ",
        .defaultMark = " = ",
        .help = "''' ",
        .emptyHelp = "'''",
        .getterHead = "Get",
        .returned = "Return ",
        .endGetter = "End Get",
        .setterHead = "Set",
        .objectSetterHead = "Set",
        .setterType = "(value As ",
        .setterEnd = ")",
        .testHead = "If ",
        .testTail = " <> value Then",
        .objectTestHead = "If Not Object.Equals(",
        .objectTestTail = ", value) Then",
        .assignment = " = value",
        .endIf = "End If",
        .endSetter = "End Set",
        .blockHead = "Public Property ",
        .readBlockHead = "Public ReadOnly Property ",
        .writeBlockHead = "Public WriteOnly Property ",
        .endBlock = "End Property",
        .helpOpen = "''' <summary>",
        .helpClose = "''' </summary>",
        .helpEscapes = vbnetHelpEscapes,
        .notifyTop = vbnetNotifyTop,
        .notifyMembers = vbnetNotifyMembers,
        .raiseHead = "OnPropertyChanged(NameOf(",
        .raiseTail = "))",
    },
    // In a setter the parameter hides a property of its name, so NameOf would name it.
    {
        .usualName = "value",
        .setterType = "(NewValue As ",
        .testTail = " <> NewValue Then",
        .objectTestTail = ", NewValue) Then",
        .assignment = " = NewValue",
    },
    {.emptyLineAfterEachPart = true, .newDefaultAsType = true},
    // No reader takes this style's text yet: it has no shapes by hand.
    {
        .getter = {},
        .setter = {},
        .procedures = {},
        .procedureEnds = {},
        .ifEnds = {},
        .fieldPrefix = "_",
        .names = {.identifiers = true,
                  .lettersBeyondAscii = true,
                  .otherStarts = "_",
                  .typeRequired = true},
        .fieldNeedsPrefix = true,
    },
    {},
    vbnetLexicon,
    vbnetGrammar,
    vbnetValues,
};

} // namespace codestyles
