#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace {

struct StyleCase
{
    const char* name;
    CodeStyleId style;
    std::vector<TProperty> records;
    std::string expected;
};

// Each style's text written out in full, in the style's own line break.
const StyleCase styleCases[] = {
    {"vba_empty_list_gives_empty_text", CodeStyleId::Vba, {}, ""},
    {"vba_count_and_items",
     CodeStyleId::Vba,
     {record("Count", "Long", "0", {"gets/sets"}, true, true, true),
      record("Items", "Collection", "New Collection", {}, true, true, false)},
     "Private m_Count As Long\r\n"
     "Private m_Items As Collection\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    m_Count = 0\r\n"
     "    Set m_Items = New Collection\r\n"
     "End Sub\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Public Property Get Count() As Long\r\n"
     "    Count = m_Count\r\n"
     "End Property\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Public Property Let Count(ByVal value As Long)\r\n"
     "    If m_Count <> value Then\r\n"
     "        m_Count = value\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Items() As Collection\r\n"
     "    Set Items = m_Items\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Items(ByVal value As Collection)\r\n"
     "    Set m_Items = value\r\n"
     "End Property\r\n"
     "\r\n"},
    {"vba_read_only_write_only_neither_and_no_prefix",
     CodeStyleId::Vba,
     {record("Name", "String", "", {"the name", ""}, true, false, true),
      record("Owner", "Worksheet", "", {}, false, true, true),
      record("Flag", "boolean", "True", {"unused"}, false, false, false),
      record("Size", "String * 8", "\"\"", {}, true, true, false, "")},
     "Private m_Name As String\r\n"
     "Private m_Owner As Worksheet\r\n"
     "Private m_Flag As boolean\r\n"
     "Private Size As String * 8\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    m_Flag = True\r\n"
     "    Size = \"\"\r\n"
     "End Sub\r\n"
     "\r\n"
     "'the name\r\n"
     "'\r\n"
     "Public Property Get Name() As String\r\n"
     "    Name = m_Name\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Owner(ByVal value As Worksheet)\r\n"
     "    If Not m_Owner Is value Then\r\n"
     "        Set m_Owner = value\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Size() As String\r\n"
     "    Size = Size\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Size(ByVal value As String)\r\n"
     "    Size = value\r\n"
     "End Property\r\n"
     "\r\n"},
    // The setter's parameter never has the property's or the field's name, in any case.
    {"vba_parameter_renamed_where_a_name_is_value",
     CodeStyleId::Vba,
     {record("Value", "Long", "", {}, false, true, true),
      record("lue", "Collection", "", {}, false, true, false, "va"),
      record("Values", "Long", "", {}, false, true, false)},
     "Private m_Value As Long\r\n"
     "Private value As Collection\r\n"
     "Private m_Values As Long\r\n"
     "\r\n"
     "Public Property Let Value(ByVal NewValue As Long)\r\n"
     "    If m_Value <> NewValue Then\r\n"
     "        m_Value = NewValue\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set lue(ByVal NewValue As Collection)\r\n"
     "    Set value = NewValue\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Values(ByVal value As Long)\r\n"
     "    m_Values = value\r\n"
     "End Property\r\n"
     "\r\n"},
    // A default that makes a new object is set with Set whatever the field's type.
    {"vba_new_object_default_set_with_set",
     CodeStyleId::Vba,
     {record("Data", "Variant", "New Collection", {}, false, false, true),
      record("Items", "Collection", "new Collection", {}, false, false, true),
      record("N", "Long", "Newest", {}, false, false, true)},
     "Private m_Data As Variant\r\n"
     "Private m_Items As Collection\r\n"
     "Private m_N As Long\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    Set m_Data = New Collection\r\n"
     "    Set m_Items = new Collection\r\n"
     "    m_N = Newest\r\n"
     "End Sub\r\n"
     "\r\n"},
    {"vba_without_defaults_has_no_initializer",
     CodeStyleId::Vba,
     {record("X", "Variant", "", {}, false, false, true)},
     "Private m_X As Variant\r\n"
     "\r\n"},
    // A Variant may hold an object: its getter gives it back with Set when it does, and it
    // has a Let and a Set, neither with a change test, whatever the test box says.
    {"vba_variant_with_and_without_test_and_default",
     CodeStyleId::Vba,
     {record("Data", "Variant", "", {"any value"}, true, true, true),
      record("Items", "variant", "New Collection", {}, true, false, false),
      record("Tag", "Variant", "42", {}, false, true, false, "p")},
     "Private m_Data As Variant\r\n"
     "Private m_Items As variant\r\n"
     "Private pTag As Variant\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    Set m_Items = New Collection\r\n"
     "    pTag = 42\r\n"
     "End Sub\r\n"
     "\r\n"
     "'any value\r\n"
     "Public Property Get Data() As Variant\r\n"
     "    If IsObject(m_Data) Then\r\n"
     "        Set Data = m_Data\r\n"
     "    Else\r\n"
     "        Data = m_Data\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "'any value\r\n"
     "Public Property Let Data(ByVal value As Variant)\r\n"
     "    m_Data = value\r\n"
     "End Property\r\n"
     "\r\n"
     "'any value\r\n"
     "Public Property Set Data(ByVal value As Variant)\r\n"
     "    Set m_Data = value\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Items() As variant\r\n"
     "    If IsObject(m_Items) Then\r\n"
     "        Set Items = m_Items\r\n"
     "    Else\r\n"
     "        Items = m_Items\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Tag(ByVal value As Variant)\r\n"
     "    pTag = value\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Tag(ByVal value As Variant)\r\n"
     "    Set pTag = value\r\n"
     "End Property\r\n"
     "\r\n"},
    {"vba_variant_named_value_renames_both_parameters",
     CodeStyleId::Vba,
     {record("Value", "Variant", "", {}, false, true, true)},
     "Private m_Value As Variant\r\n"
     "\r\n"
     "Public Property Let Value(ByVal NewValue As Variant)\r\n"
     "    m_Value = NewValue\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Value(ByVal NewValue As Variant)\r\n"
     "    Set m_Value = NewValue\r\n"
     "End Property\r\n"
     "\r\n"},
    {"gambas_empty_list_gives_empty_text", CodeStyleId::Gambas, {}, ""},
    // A Variant's change test compares the kinds first: "<>" raises for an object against a
    // value, and finds Null and "" equal.
    {"gambas_variant_with_and_without_test_and_default",
     CodeStyleId::Gambas,
     {record("Data", "Variant", "", {}, true, true, true, "$"),
      record("Tag", "variant", "New Collection", {}, true, true, false, "$"),
      record("N", "Variant", "42", {}, false, true, true, "$")},
     "Property Data As Variant\n"
     "Property Tag As variant\n"
     "Property Write N As Variant\n"
     "\n"
     "Private $Data As Variant\n"
     "Private $Tag As variant = New Collection\n"
     "Private $N As Variant = 42\n"
     "\n"
     "Private Function Data_Read() As Variant\n"
     "  Return $Data\n"
     "End\n"
     "\n"
     "Private Sub Data_Write(Value As Variant)\n"
     "  If TypeOf($Data) <> TypeOf(Value) Or If $Data <> Value Then\n"
     "    $Data = Value\n"
     "  Endif\n"
     "End\n"
     "\n"
     "Private Function Tag_Read() As variant\n"
     "  Return $Tag\n"
     "End\n"
     "\n"
     "Private Sub Tag_Write(Value As variant)\n"
     "  $Tag = Value\n"
     "End\n"
     "\n"
     "Private Sub N_Write(Value As Variant)\n"
     "  If TypeOf($N) <> TypeOf(Value) Or If $N <> Value Then\n"
     "    $N = Value\n"
     "  Endif\n"
     "End\n"
     "\n"},
    {"gambas_every_shape",
     CodeStyleId::Gambas,
     {record("Count", "Integer", "0", {"gets/sets"}, true, true, true),
      record("Title", "String", "", {"shown on top", ""}, true, false, false),
      record("Secret", "Float", "1.5", {}, false, true, true, "p"),
      record("Flag", "Boolean", "True", {"unused"}, false, false, true)},
     "'' gets/sets\n"
     "Property Count As Integer\n"
     "'' shown on top\n"
     "''\n"
     "Property Read Title As String\n"
     "Property Write Secret As Float\n"
     "\n"
     "Private m_Count As Integer = 0\n"
     "Private m_Title As String\n"
     "Private pSecret As Float = 1.5\n"
     "Private m_Flag As Boolean = True\n"
     "\n"
     "Private Function Count_Read() As Integer\n"
     "  Return m_Count\n"
     "End\n"
     "\n"
     "Private Sub Count_Write(Value As Integer)\n"
     "  If m_Count <> Value Then\n"
     "    m_Count = Value\n"
     "  Endif\n"
     "End\n"
     "\n"
     "Private Function Title_Read() As String\n"
     "  Return m_Title\n"
     "End\n"
     "\n"
     "Private Sub Secret_Write(Value As Float)\n"
     "  If pSecret <> Value Then\n"
     "    pSecret = Value\n"
     "  Endif\n"
     "End\n"
     "\n"},
    {"gambas_object_without_prefix_or_change_test",
     CodeStyleId::Gambas,
     {record("Items", "Collection", "New Collection", {}, true, true, false, "")},
     "Property Items As Collection\n"
     "\n"
     "Private Items As Collection = New Collection\n"
     "\n"
     "Private Function Items_Read() As Collection\n"
     "  Return Items\n"
     "End\n"
     "\n"
     "Private Sub Items_Write(Value As Collection)\n"
     "  Items = Value\n"
     "End\n"
     "\n"},
    {"gambas_neither_alone",
     CodeStyleId::Gambas,
     {record("Flag", "Boolean", "", {}, false, false, false)},
     "\n"
     "Private m_Flag As Boolean\n"
     "\n"},
};

class GenerateStyledCode : public testing::TestWithParam<StyleCase>
{
};

} // namespace

TEST_P(GenerateStyledCode, WritesTheExactText)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(generateCodeText(listOf(c.records), codeStyle(c.style), codeStyle(c.style).lineBreak),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerateStyledCode, testing::ValuesIn(styleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateStyledCode, TakesTheLineBreakItIsGiven)
{
    const TPropertyList list = listOf({record("N", "Long", "1", {}, false, true, false)});
    EXPECT_EQ(generateCodeText(list, codeStyle(CodeStyleId::Vba), "\n"),
              "Private m_N As Long\n\nPrivate Sub Class_Initialize()\n    m_N = 1\nEnd Sub\n\n"
              "Public Property Let N(ByVal value As Long)\n    m_N = value\nEnd Property\n\n");
    EXPECT_EQ(
        generateCodeText(list, defaultCodeStyle(), defaultCodeStyle().lineBreak),
        "Private m_N As Long=1\r\n\r\nSub setN(value As Long)\r\n\tm_N = value\r\nEnd Sub\r\n");
}

TEST(CodeStyles, AreNamedAndListTheirTypes)
{
    using Types = std::vector<std::string_view>;
    const auto types = [](CodeStyleId id) {
        const auto list = codeStyle(id).types;
        return Types(list.begin(), list.end());
    };
    ASSERT_EQ(codeStyles().size(), 3u);
    EXPECT_EQ(&defaultCodeStyle(), &codeStyles()[0]);

    EXPECT_EQ(codeStyle(CodeStyleId::SubGetSet).name, "Sub get/set");
    EXPECT_EQ(codeStyle(CodeStyleId::SubGetSet).lineBreak, "\r\n");
    EXPECT_EQ(types(CodeStyleId::SubGetSet), (Types{"Int",         "String",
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
                                                    "CheckBox"}));

    EXPECT_EQ(codeStyle(CodeStyleId::Vba).name, "VBA / VB6");
    EXPECT_EQ(codeStyle(CodeStyleId::Vba).lineBreak, "\r\n");
    EXPECT_EQ(types(CodeStyleId::Vba),
              (Types{"Boolean", "Byte", "Collection", "Currency", "Date", "Double", "Integer",
                     "Long", "LongLong", "LongPtr", "Object", "Single", "String", "Variant"}));

    EXPECT_EQ(codeStyle(CodeStyleId::Gambas).name, "Gambas");
    EXPECT_EQ(codeStyle(CodeStyleId::Gambas).lineBreak, "\n");
    EXPECT_EQ(types(CodeStyleId::Gambas),
              (Types{"Boolean", "Byte", "Collection", "Date", "Float", "Integer", "Long", "Object",
                     "Pointer", "Short", "Single", "String", "Variant"}));
}

TEST(CodeStyles, AreFoundByTheirCommandNames)
{
    EXPECT_EQ(findCodeStyle("sub"), &codeStyle(CodeStyleId::SubGetSet));
    EXPECT_EQ(findCodeStyle("vba"), &codeStyle(CodeStyleId::Vba));
    EXPECT_EQ(findCodeStyle("gambas"), &codeStyle(CodeStyleId::Gambas));
    EXPECT_EQ(findCodeStyle("VBA"), nullptr);
    EXPECT_EQ(findCodeStyle(""), nullptr);
}

struct ObjectCase
{
    const char* type;
    bool object;
};

class ObjectTypes : public testing::TestWithParam<ObjectCase>
{
};

TEST_P(ObjectTypes, AreAllButTheValueTypesInVba)
{
    EXPECT_EQ(isObjectType(codeStyle(CodeStyleId::Vba), GetParam().type), GetParam().object);
    // The other styles assign every type alike.
    EXPECT_FALSE(isObjectType(codeStyle(CodeStyleId::Gambas), GetParam().type));
    EXPECT_FALSE(isObjectType(defaultCodeStyle(), GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(Types, ObjectTypes,
                         testing::Values(ObjectCase{"Long", false}, ObjectCase{"LONGPTR", false},
                                         ObjectCase{"currency", false},
                                         ObjectCase{"Decimal", false},
                                         ObjectCase{"String * 10", false},
                                         ObjectCase{"string*MaxLength", false},
                                         ObjectCase{"Collection", true}, ObjectCase{"Object", true},
                                         ObjectCase{"Worksheet", true},
                                         ObjectCase{"String *", true}, ObjectCase{"Strings", true}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.type))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// The lines of a record's getter and setter, which the window scrolls to after a Create.
TEST(GenerateStyledCode, CountsTheLinesOfARecordsSubs)
{
    const TProperty both = record("N", "Long", "1", {"h"}, true, true, true);
    const TProperty readOnly = record("N", "Long", "", {}, true, false, true);
    const TProperty writeOnly = record("N", "Long", "", {}, false, true, false);
    const TProperty neither = record("N", "Long", "1", {"h"}, false, false, true);
    const CodeStyle& vba = codeStyle(CodeStyleId::Vba);
    const CodeStyle& gambas = codeStyle(CodeStyleId::Gambas);
    EXPECT_EQ(subsLineCount(both, vba), 12u);
    EXPECT_EQ(subsLineCount(readOnly, vba), 4u);
    EXPECT_EQ(subsLineCount(writeOnly, vba), 4u);
    EXPECT_EQ(subsLineCount(neither, vba), 0u);
    // Gambas writes the help on the Property line, above the declarations.
    EXPECT_EQ(subsLineCount(both, gambas), 10u);
    EXPECT_EQ(subsLineCount(readOnly, gambas), 4u);
    EXPECT_EQ(subsLineCount(neither, gambas), 0u);
}
