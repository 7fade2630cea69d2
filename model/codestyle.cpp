#include "codestyle.h"

#include <algorithm>
#include <array>

namespace {

// The types the window's type box lists for each style.
constexpr std::string_view subTypes[] = {"Int",         "String",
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

constexpr std::string_view vbaTypes[] = {"Boolean", "Byte",    "Collection", "Currency", "Date",
                                         "Double",  "Integer", "Long",       "LongLong", "LongPtr",
                                         "Object",  "Single",  "String",     "Variant"};

constexpr std::string_view gambasTypes[] = {"Boolean", "Byte",   "Collection", "Date",    "Float",
                                            "Integer", "Long",   "Object",     "Pointer", "Short",
                                            "Single",  "String", "Variant"};

// The language's own value types, which VBA assigns without "Set".
constexpr std::string_view vbaValueTypes[] = {
    "Boolean", "Byte",     "Integer", "Long",    "LongLong", "LongPtr", "Single",
    "Double",  "Currency", "Date",    "Decimal", "String",   "Variant"};

// Constant-initialized: the readers' literals are built from it before main.
constexpr std::array<CodeStyle, 3> styles = {{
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

bool sameInAnyCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// "String * n": a text of n characters, a value like any String.
bool isFixedString(std::string_view type)
{
    constexpr std::string_view string = "String";
    if (type.size() <= string.size() || !sameInAnyCase(type.substr(0, string.size()), string))
        return false;
    const std::string_view rest = trimmed(type.substr(string.size()));
    return rest.size() > 1 && rest.front() == '*' && !trimmed(rest.substr(1)).empty();
}

} // namespace

std::span<const CodeStyle> codeStyles()
{
    return styles;
}

const CodeStyle& codeStyle(CodeStyleId id)
{
    return styles[static_cast<std::size_t>(id)];
}

const CodeStyle& defaultCodeStyle()
{
    return styles.front();
}

const CodeStyle* findCodeStyle(std::string_view commandName)
{
    for (const CodeStyle& style : styles) {
        if (style.commandName == commandName)
            return &style;
    }
    return nullptr;
}

bool isObjectType(const CodeStyle& style, std::string_view type)
{
    if (style.layout != CodeLayout::PropertyProcedures)
        return false;
    const std::string_view t = trimmed(type);
    return std::none_of(std::begin(vbaValueTypes), std::end(vbaValueTypes),
                        [&](std::string_view value) { return sameInAnyCase(t, value); }) &&
           !isFixedString(t);
}
