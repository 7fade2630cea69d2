#pragma once

#include "codestyle.h"

#include <array>

// The styles' descriptions: the text of each, in one place. Include codestyle.h to use them;
// this is for the code that is compiled with them in view.
namespace codestyles {

// The types the window's type box lists for each style.
inline constexpr std::string_view subTypes[] = {"Int",         "String",
                                                "Boolean",     "Double",
                                                "Object",      "Activity",
                                                "List",        "View",
                                                "Lable",       "EditText",
                                                "Panel",       "Spinner",
                                                "ScrollView",  "HorizontalScrolView",
                                                "HttpJob",     "ProgressBar",
                                                "RadioButton", "Button",
                                                "SeekBar",     "WebView",
                                                "TabHost",     "ImageView",
                                                "CheckBox"};

inline constexpr std::string_view vbaTypes[] = {
    "Boolean", "Byte",     "Collection", "Currency", "Date",   "Double", "Integer",
    "Long",    "LongLong", "LongPtr",    "Object",   "Single", "String", "Variant"};

inline constexpr std::string_view gambasTypes[] = {
    "Boolean", "Byte",    "Collection", "Date",   "Float",  "Integer", "Long",
    "Object",  "Pointer", "Short",      "Single", "String", "Variant"};

// Constant-initialized, so the readers' literals are built from it before main, and seen
// whole where the writer is compiled, so its literals are constants there.
inline constexpr std::array<CodeStyle, 3> codeStyleTable = {{
    {CodeStyleId::SubGetSet,
     "Sub get/set",
     "sub",
     "\r\n",
     "\t",
     subTypes,
     CodeLayout::SubsAfterDeclarations,
     {
         .declaration = "Private ",
         .as = " As ",
         .defaultMark = "=",
         .help = "'",
         .emptyHelp = "'",
         .getterHead = "Sub get",
         .getterType = " As ",
         .returned = "Return ",
         .endGetter = "End Sub",
         .setterHead = "Sub set",
         .setterType = "(value As ",
         .setterEnd = ")",
         .testHead = "If ",
         .testTail = "<>value Then 'lets see if its changed",
         .assignment = " = value",
         .endIf = "End If",
         .endSetter = "End Sub",
     }},
    {CodeStyleId::Vba,
     "VBA / VB6",
     "vba",
     "\r\n",
     "    ",
     vbaTypes,
     CodeLayout::PropertyProcedures,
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
     }},
    {CodeStyleId::Gambas,
     "Gambas",
     "gambas",
     "\n",
     "  ",
     gambasTypes,
     CodeLayout::PropertyFunctions,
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
     }},
}};

} // namespace codestyles
