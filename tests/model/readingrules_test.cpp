// The reading's rules on small modules: which shapes of a property a record holds and why the
// others are left out, in each style; the types that the module makes values and the writer
// writes so; the style that the text tells or that finds most.

#include "model/reading/codereader.h"
#include "model/records/propertylist.h"
#include "model/writing/codetext.h"
#include "tests/model/reportlines.h"
#include "tests/support/recordprinters.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ShapeCase
{
    const char* name;
    CodeStyleId style;
    std::string text;
    std::vector<TProperty> properties;
    std::vector<std::string> report;
};

class PropertyShapes : public testing::TestWithParam<ShapeCase>
{
};

TEST_P(PropertyShapes, GiveARecordOrAReason)
{
    const ShapeCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text, c.style);
    EXPECT_EQ(reading.style, c.style);
    EXPECT_EQ(reading.properties, c.properties);
    EXPECT_EQ(reportLines(reading), c.report);
}

const std::string vbaField = "Private m_X As Long\n";
const std::string vbaGetter = "Public Property Get X() As Long\n    X = m_X\nEnd Property\n";
// A VBA class with one field, and the Let of X with body as its last procedure.
std::string vbaLet(const std::string& body, const std::string& parameter = "ByVal value As Long")
{
    return vbaField + vbaGetter + "Public Property Let X(" + parameter + ")\n" + body +
           "End Property\n";
}

const std::string gambasHead =
    "' Gambas class file\nProperty X As Integer\nPrivate $iX As Integer\n"
    "Private Function X_Read() As Integer\n  Return $iX\nEnd\n";
std::string gambasWrite(const std::string& body)
{
    return gambasHead + "Private Sub X_Write(Value As Integer)\n" + body + "End\n";
}

const TProperty vbaX = record("X", "Long", "", {}, true, true, false);
TProperty tested(TProperty p)
{
    p.ATest = true;
    return p;
}
const TProperty gambasX = record("X", "Integer", "", {}, true, true, false, "$i");

INSTANTIATE_TEST_SUITE_P(
    Vba, PropertyShapes,
    testing::Values(
        ShapeCase{"plain_let", CodeStyleId::Vba, vbaLet("    m_X = value\n"), {vbaX}, {}},
        ShapeCase{"change_test_either_side",
                  CodeStyleId::Vba,
                  vbaLet("    If value <> m_X Then\n        m_X = value\n    End If\n"),
                  {tested(vbaX)},
                  {}},
        ShapeCase{"one_line_if",
                  CodeStyleId::Vba,
                  vbaLet("    If m_X <> v Then m_X = v\n", "v As Long"),
                  {tested(vbaX)},
                  {}},
        ShapeCase{"exit_when_equal",
                  CodeStyleId::Vba,
                  vbaLet("    If value = m_X Then Exit Property\n    m_X = value\n"),
                  {tested(vbaX)},
                  {}},
        ShapeCase{"joined_by_colons_and_me",
                  CodeStyleId::Vba,
                  vbaField + "Property Get X() As Long: X = Me.m_X: End Property\n"
                             "Property Let X(ByVal n As Long): Me.m_X = n: End Property\n",
                  {vbaX},
                  {}},
        ShapeCase{"keywords_in_any_case",
                  CodeStyleId::Vba,
                  vbaField + "PROPERTY GET x() AS LONG\n    x = M_X\nEND PROPERTY\n",
                  {record("x", "LONG", "", {}, true, false, true)},
                  {}},
        ShapeCase{"let_that_does_more",
                  CodeStyleId::Vba,
                  vbaLet("    m_X = value\n    RaiseEvent Changed\n"),
                  {},
                  {"2: property X left out: its Let does more than store the value"}},
        ShapeCase{"let_that_stores_something_else",
                  CodeStyleId::Vba,
                  vbaLet("    m_X = value * 2\n"),
                  {},
                  {"2: property X left out: its Let does more than store the value"}},
        ShapeCase{"get_that_computes",
                  CodeStyleId::Vba,
                  vbaField + "Property Get X() As Long\n    X = m_X + 1\nEnd Property\n",
                  {},
                  {"2: property X left out: its Get computes its value"}},
        ShapeCase{"get_of_no_field",
                  CodeStyleId::Vba,
                  vbaField + "Property Get X() As Long\n    X = 42\nEnd Property\n",
                  {},
                  {"2: property X left out: its getter uses no field of the class"}},
        ShapeCase{"get_with_parameters",
                  CodeStyleId::Vba,
                  vbaField + "Property Get X(i As Long) As Long\n    X = m_X\nEnd Property\n",
                  {},
                  {"2: property X left out: its Get takes parameters"}},
        ShapeCase{"object_made_on_first_use",
                  CodeStyleId::Vba,
                  "Private m_Items As Collection\nProperty Get Items() As Collection\n"
                  "    If m_Items Is Nothing Then Set m_Items = New Collection\n"
                  "    Set Items = m_Items\nEnd Property\n",
                  {},
                  {"2: property Items left out: its getter creates its object on first use"}},
        ShapeCase{"field_of_another_name",
                  CodeStyleId::Vba,
                  "Private m_Dirty As Boolean\nProperty Get IsDirty() As Boolean\n"
                  "    IsDirty = m_Dirty\nEnd Property\n",
                  {},
                  {"2: property IsDirty left out: its field's name is not a prefix and its name"}},
        ShapeCase{"field_not_declared",
                  CodeStyleId::Vba,
                  "Property Get X() As Long\n    X = m_X\nEnd Property\n",
                  {},
                  {"1: property X left out: its field is not declared in the class"}},
        ShapeCase{"types_that_differ",
                  CodeStyleId::Vba,
                  vbaGetter + vbaField + "Property Let X(v As String)\n    m_X = v\nEnd Property\n",
                  {},
                  {"1: property X left out: its getter and setter have different types"}},
        ShapeCase{"interface_member",
                  CodeStyleId::Vba,
                  "Implements IShape\nPrivate m_Name As String\n"
                  "Private Property Get IShape_Name() As String\n    IShape_Name = m_Name\n"
                  "End Property\n",
                  {},
                  {"3: property IShape_Name left out: it implements a member of an interface"}},
        ShapeCase{"conditional",
                  CodeStyleId::Vba,
                  vbaField + "#If VBA7 Then\n" + vbaGetter + "#End If\n",
                  {},
                  {"3: property X left out: it stands inside #If"}},
        // A Variant shows no change test, and gives back an object with Set when it holds one.
        ShapeCase{"variant_of_either_kind",
                  CodeStyleId::Vba,
                  "Private m_V As Variant\nProperty Get V() As Variant\n"
                  "    If IsObject(m_V) Then Set V = m_V Else V = m_V\nEnd Property\n"
                  "Property Let V(ByVal x As Variant)\n    m_V = x\nEnd Property\n"
                  "Property Set V(ByVal x As Variant)\n    Set m_V = x\nEnd Property\n",
                  {record("V", "Variant", "", {}, true, true, false)},
                  {}},
        ShapeCase{"friend_noted",
                  CodeStyleId::Vba,
                  vbaField + "Friend Property Get X() As Long\n    X = m_X\nEnd Property\n",
                  {record("X", "Long", "", {}, true, false, true)},
                  {"2: property X read: written back as Public"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Gambas, PropertyShapes,
    testing::Values(
        ShapeCase{
            "plain_write", CodeStyleId::Gambas, gambasWrite("  $iX = Value\n"), {gambasX}, {}},
        ShapeCase{"return_when_equal",
                  CodeStyleId::Gambas,
                  gambasWrite("  If Value = $iX Then Return\n  $iX = Value\n"),
                  {tested(gambasX)},
                  {}},
        ShapeCase{
            "synonym_kept_out",
            CodeStyleId::Gambas,
            "' Gambas class file\nProperty Read Width, W As Integer\nPrivate $iWidth As Integer\n"
            "Private Function Width_Read() As Integer\n  Return $iWidth\nEnd\n",
            {record("Width", "Integer", "", {}, true, false, true, "$i")},
            {}},
        ShapeCase{"use_field",
                  CodeStyleId::Gambas,
                  "' Gambas class file\nProperty Tag As Variant Use $vTag\n",
                  {record("Tag", "Variant", "", {}, true, true, false, "$v")},
                  {"2: property Tag read: written back in full, without Use"}},
        ShapeCase{
            "escaped_name",
            CodeStyleId::Gambas,
            "' Gambas class file\nProperty Read {Left} As Float\nPrivate $fLeft As Float = 20\n"
            "Private Function Left_Read() As Float\n  Return $fLeft\nEnd\n",
            {record("Left", "Float", "20", {}, true, false, true, "$f")},
            {}},
        ShapeCase{"write_that_does_more",
                  CodeStyleId::Gambas,
                  gambasWrite("  $iX = Value\n  Raise Change\n"),
                  {},
                  {"2: property X left out: its setter does more than store the value"}},
        ShapeCase{"property_line_without_its_write",
                  CodeStyleId::Gambas,
                  gambasHead,
                  {},
                  {"2: property X left out: its Property line names a _Write procedure that the "
                   "class does not have"}},
        ShapeCase{"procedures_without_a_property_line",
                  CodeStyleId::Gambas,
                  "' Gambas class file\nPrivate $iX As Integer\n"
                  "Private Function X_Read() As Integer\n  Return $iX\nEnd\n",
                  {},
                  {"3: property X left out: its _Read or _Write procedure has no Property line"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Default, PropertyShapes,
    testing::Values(
        ShapeCase{"get_and_set",
                  CodeStyleId::SubGetSet,
                  "Private m_X As Int\nSub getX As Int\n\tReturn m_X\nEnd Sub\n"
                  "Sub setX(v As Int)\n\tIf m_X <> v Then m_X = v\nEnd Sub\n",
                  {record("X", "Int", "", {}, true, true, true)},
                  {}},
        ShapeCase{"set_that_does_more",
                  CodeStyleId::SubGetSet,
                  "Private m_X As Int\nSub setX(v As Int)\n\tm_X = v\n\tLog(v)\nEnd Sub\n",
                  {},
                  {"2: property X left out: its setter does more than store the value"}},
        // A Sub that is named so but takes no value or gives none is a procedure of the class.
        ShapeCase{"settings_is_no_setter",
                  CodeStyleId::SubGetSet,
                  "Private m_X As Int\nSub settings\nEnd Sub\n",
                  {},
                  {"text: no property code in these 3 lines"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A type that the module declares as an Enum or a Type, or that a Let takes, is a value: the
// writer lets it, where the style would take its name for an object and set it.
TEST(ValueTypes, ComeFromTheModuleAndReachTheWriter)
{
    const std::string text =
        "VERSION 1.0 CLASS\r\n"
        "Public Enum Colors\r\n    Red\r\nEnd Enum\r\n"
        "Private m_Tint As Colors\r\n"
        "Private m_Size As Measure\r\n"
        "Private m_Sheet As Worksheet\r\n"
        "Public Property Get Tint() As Colors\r\n    Tint = m_Tint\r\nEnd Property\r\n"
        "Public Property Get Size() As Measure\r\n    Size = m_Size\r\nEnd Property\r\n"
        "Public Property Let Size(ByVal v As Measure)\r\n    m_Size = v\r\nEnd Property\r\n"
        "Public Property Get Sheet() As Worksheet\r\n    Set Sheet = m_Sheet\r\nEnd Property\r\n"
        "Public Property Set Sheet(ByVal v As Worksheet)\r\n    Set m_Sheet = v\r\nEnd "
        "Property\r\n";
    const CodeReading reading = readCodeText(text);
    EXPECT_EQ(reading.valueTypes, (std::vector<std::string>{"Colors", "Measure"}));
    TPropertyList list;
    list.addValueTypes(reading.valueTypes);
    for (const TProperty& p : reading.properties) {
        TProperty& added = list.append();
        added = p;
        added.AWrite = true;
        added.ATest = false;
        added.DefaultValue = p.Description == "Tint" ? "Red" : "";
    }
    EXPECT_EQ(generateCodeText(list, codeStyle(CodeStyleId::Vba), "\n"),
              "Private m_Tint As Colors\n"
              "Private m_Size As Measure\n"
              "Private m_Sheet As Worksheet\n"
              "\n"
              "Private Sub Class_Initialize()\n"
              "    m_Tint = Red\n"
              "End Sub\n"
              "\n"
              "Public Property Get Tint() As Colors\n"
              "    Tint = m_Tint\n"
              "End Property\n"
              "\n"
              "Public Property Let Tint(ByVal value As Colors)\n"
              "    m_Tint = value\n"
              "End Property\n"
              "\n"
              "Public Property Get Size() As Measure\n"
              "    Size = m_Size\n"
              "End Property\n"
              "\n"
              "Public Property Let Size(ByVal value As Measure)\n"
              "    m_Size = value\n"
              "End Property\n"
              "\n"
              "Public Property Get Sheet() As Worksheet\n"
              "    Set Sheet = m_Sheet\n"
              "End Property\n"
              "\n"
              "Public Property Set Sheet(ByVal value As Worksheet)\n"
              "    Set m_Sheet = value\n"
              "End Property\n"
              "\n");
    // Names compare in any case, and each is kept once.
    list.addValueTypes({"colors", "Other"});
    EXPECT_EQ(list.valueTypes(), (std::vector<std::string>{"Colors", "Measure", "Other"}));
}

struct StyleCase
{
    const char* name;
    CodeStyleId inUse;
    std::string text;
    CodeStyleId readAs;
};

class StyleOfTheText : public testing::TestWithParam<StyleCase>
{
};

TEST_P(StyleOfTheText, IsToldByItsHeaderOrByWhatItHas)
{
    EXPECT_EQ(readCodeText(GetParam().text, GetParam().inUse).style, GetParam().readAs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StyleOfTheText,
    testing::Values(
        // The header decides, whatever the text's procedures look like.
        StyleCase{"vba_header", CodeStyleId::Gambas,
                  "VERSION 1.0 CLASS\r\nPrivate m_A As Long\r\nSub getA As Long\r\n"
                  "\tReturn m_A\r\nEnd Sub\r\n",
                  CodeStyleId::Vba},
        StyleCase{"gambas_header", CodeStyleId::Vba, "' Gambas class file\nPrivate $A As Long\n",
                  CodeStyleId::Gambas},
        // Without one, the style that finds most properties.
        StyleCase{"vba_procedures", CodeStyleId::SubGetSet,
                  "Private m_A As Long\nProperty Get A() As Long\n    A = m_A\nEnd Property\n",
                  CodeStyleId::Vba},
        StyleCase{"gambas_procedures", CodeStyleId::Vba,
                  "Property Read A As Long\nPrivate $A As Long\n"
                  "Private Function A_Read() As Long\n  Return $A\nEnd\n",
                  CodeStyleId::Gambas},
        StyleCase{"default_procedures", CodeStyleId::Gambas,
                  "Private m_A As Long\nSub getA As Long\n\tReturn m_A\nEnd Sub\n",
                  CodeStyleId::SubGetSet},
        // A default set in Class_Initialize is written by VBA alone.
        StyleCase{"an_initializer", CodeStyleId::SubGetSet,
                  "Private m_A As Long\nPrivate Sub Class_Initialize()\n    m_A = 1\nEnd Sub\n",
                  CodeStyleId::Vba},
        // Declarations alone, or as many found in two styles: the style in use.
        StyleCase{"declarations_alone", CodeStyleId::Gambas, "Private m_A As Long\n",
                  CodeStyleId::Gambas},
        StyleCase{"a_tie", CodeStyleId::SubGetSet,
                  "Private m_B As Long\nPublic Property Let B(ByVal value As Long)\n"
                  "    m_B = value\nEnd Property\nSub getB As Long\n\tReturn m_B\nEnd Sub\n",
                  CodeStyleId::SubGetSet}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The report's lines are the text's as an editor numbers them, a comment that VBA continues
// over a line break included, and the text's lines are counted so.
TEST(ReportLines, CountTheLinesThatAContinuedCommentHolds)
{
    const CodeReading reading = readCodeText(
        "VERSION 1.0 CLASS\nx = 1\n' a comment _\n  that goes on\nPrivate m(3) As Long\n");
    EXPECT_EQ(reading.lines, 5u);
    EXPECT_EQ(reportLines(reading),
              (std::vector<std::string>{"5: field m not read: a property does not hold an array"}));
    EXPECT_EQ(readCodeText("' a comment _\n  that goes on", CodeStyleId::Vba).lines, 2u);
}

} // namespace
