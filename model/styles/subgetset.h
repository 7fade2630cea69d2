#pragma once

#include "model/styles/codestyle.h"
#include "model/styles/grammars.h"
#include "model/styles/lexicons.h"
#include "model/styles/valuespellings.h"

// "Sub get/set": the backing fields at the top, the newest first, each with "=default", then
// each property's "Sub get" and "Sub set" with an empty line between them.
namespace codestyles {

inline constexpr std::string_view subTypes[] = {"Int",         "String",
                                                "Boolean",     "Double",
                                                "Object",      "Activity",
                                                "List",        "View",
                                                "Label",       "EditText",
                                                "Panel",       "Spinner",
                                                "ScrollView",  "HorizontalScrollView",
                                                "HttpJob",     "ProgressBar",
                                                "RadioButton", "Button",
                                                "SeekBar",     "WebView",
                                                "TabHost",     "ImageView",
                                                "CheckBox"};

inline constexpr std::string_view subStarts[] = {"Sub"};
inline constexpr std::string_view subEnds[] = {"End Sub"};
inline constexpr std::string_view subIfEnds[] = {"End If"};

inline constexpr CodeStyle subGetSet = {
    CodeStyleId::SubGetSet,
    "Sub get/set",
    "sub",
    "\r\n",
    "\t",
    subTypes,
    {},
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
    },
    {},
    {.declarationsNewestFirst = true},
    {
        .getter = {.starts = subStarts, .namePrefix = "get"},
        .setter = {.starts = subStarts, .namePrefix = "set"},
        .procedures = subStarts,
        .procedureEnds = subEnds,
        .ifEnds = subIfEnds,
        .fieldsProcedure = "Class_Globals",
    },
    {},
    subLexicon,
    subGrammar,
    subValues,
};

} // namespace codestyles
