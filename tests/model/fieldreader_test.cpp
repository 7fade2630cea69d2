#include "model/reading/fieldreader.h"
#include "model/reading/reportreasons.h"
#include "tests/model/reportlines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A property as one line: prefix|name|type|default|help lines joined by ";"|flags (R read,
// W write, T change test; "-" where off).
std::string shown(const TProperty& p)
{
    std::string help;
    for (const std::string& line : p.Help)
        help += (help.empty() ? "" : ";") + line;
    return p.APrefix + "|" + p.Description + "|" + p.AType + "|" + p.DefaultValue + "|" + help +
           "|" + (p.ARead ? "R" : "-") + (p.AWrite ? "W" : "-") + (p.ATest ? "T" : "-");
}

struct FieldCase
{
    const char* name;
    std::string text;
    std::vector<std::string> properties;
    std::vector<std::string> report;
    std::string prefix = "m_"; // the prefix box
    bool test = true;          // Test Changed
    CodeStyleId style = CodeStyleId::SubGetSet;
    bool allFields = false; // Paste All Fields as Properties, --fields=all
};

const FieldCase fieldCases[] = {
    {"prefix_of_the_box", "Private m_Count As Int", {"m_|Count|Int||box|RWT"}, {}},
    {"another_prefix_of_the_box", "Private fName As String", {"f|Name|String||box|RWT"}, {}, "f"},
    {"box_prefix_in_any_case", "Private FName As String", {"F|Name|String||box|RWT"}, {}, "f"},
    {"m_underscore_without_the_box", "Dim m_Size As Long", {"m_|Size|Long||box|RWT"}, {}, "p"},
    {"underscore", "Dim _size As Long", {"_|size|Long||box|RWT"}, {}},
    {"m_and_a_capital", "public mTotal as Double = 1.5", {"m|Total|Double|1.5|box|RWT"}, {}},
    {"m_and_a_small_letter", "Private mode As Int", {"m_|mode|Int||box|RWT"}, {}},
    {"no_prefix_takes_the_box", "Private count As Int", {"m_|count|Int||box|RWT"}, {}},
    {"a_prefix_alone_is_the_name", "Private m_ As Int", {"m_|m_|Int||box|RWT"}, {}},
    {"no_name_starts_with_a_digit", "Private m_2nd As Int", {"m_|m_2nd|Int||box|RWT"}, {}},
    // A default that goes on over a line stands on one; one that ends in a continuation ends
    // before it.
    {"a_default_over_two_lines",
     "Private m_A As String = \"a\" & _\n    \"b\"\nPrivate m_B As Long = 1 _\n",
     {"m_|A|String|\"a\" & \"b\"|box|RWT", "m_|B|Long|1|box|RWT"},
     {}},
    // VBA sets a default in Class_Initialize: a default after a field's type is none.
    {"vba_takes_no_default_of_a_declaration",
     "Private m_A As Long = 5",
     {"m_|A|Long||box|RWT"},
     {},
     "m_",
     true,
     CodeStyleId::Vba},
    {"no_name_is_a_word_of_the_language",
     "Private mPrivate As Long",
     {},
     {"1: field mPrivate not made a property: its property would be named by a word of the "
      "language"},
     "m_",
     true,
     CodeStyleId::Vba},
    // VB.NET names types by keywords too, but none that it keeps for another use.
    {"vbnet_no_type_is_an_operator_word",
     "Private x As Is = y\nPrivate y As UInteger\nPrivate z As Global.System.Text.StringBuilder",
     {"m_|y|UInteger||box|RWT", "m_|z|Global.System.Text.StringBuilder||box|RWT"},
     {"1: field x not read: its type is not one word"},
     "m_",
     true,
     CodeStyleId::VbNet},
    // The box's prefix and the name would make one: "F" and "ast" are Gambas's Fast.
    {"no_backing_field_is_a_word_of_the_language",
     "Private ast As Long\nPrivate ee As Long",
     {"F|ee|Long||box|RWT"},
     {"1: field ast not made a property: its backing field would be named by a word of the "
      "language"},
     "F",
     true,
     CodeStyleId::Gambas},
    {"several_names_one_type",
     "Private a, b As Int",
     {"m_|a|Int||box|RWT", "m_|b|Int||box|RWT"},
     {}},
    {"several_names_own_types",
     "Private a As Int, b As String = \"x, y\"",
     {"m_|a|Int||box|RWT", "m_|b|String|\"x, y\"|box|RWT"},
     {}},
    // A field becomes a property as an encapsulation makes it: the property keeps the name that
    // callers use, and the field behind it never has that name.
    {"no_prefix_and_no_box_takes_the_styles_prefix",
     "Public Name As String = \"x\"",
     {"m_|Name|String|\"x\"|box|RWT"},
     {},
     ""},
    {"no_prefix_and_no_box_in_gambas",
     "Public Name As String = \"x\"",
     {"$|Name|String|\"x\"|box|RWT"},
     {},
     "",
     true,
     CodeStyleId::Gambas},
    {"as_new_is_the_type_and_a_new_one_the_default",
     "Private m_Items As New Collection\nDim m_Map as new  Dictionary",
     {"m_|Items|Collection|New Collection|box|RWT", "m_|Map|Dictionary|New Dictionary|box|RWT"},
     {}},
    {"vba_gives_the_type_to_the_last_name_alone",
     "Dim a, b As String\nPrivate m_C As Long, d",
     // A Variant's setter shows no change test in VBA: the record has none.
     {"m_|a|Variant||box|RW-", "m_|b|String||box|RWT", "m_|C|Long||box|RWT",
      "m_|d|Variant||box|RW-"},
     {},
     "m_",
     true,
     CodeStyleId::Vba},
    {"gambas_sigil_and_type_letter",
     "Private $sText As String\nPrivate $iCount As Integer\nPrivate $text As String\n"
     "Private $ As Integer",
     {"$s|Text|String||box|RWT", "$i|Count|Integer||box|RWT"},
     // Gambas's names ignore case: text would be the property Text.
     {"3: field $text not made a property: the class already has a member of that name",
      "4: not read: a declaration without a name"},
     "m_",
     true,
     CodeStyleId::Gambas},
    // Help comments as the style writes them: Gambas's "''" and a space are the mark, not a part
    // of the text; a plain comment keeps what follows its apostrophe.
    {"gambas_help_marks",
     "'' The holder\nPrivate $sHolder As String\nPrivate $iCount As Integer '' how many\n"
     "' plain\nPrivate $text As String",
     {"$s|Holder|String||The holder|RWT", "$i|Count|Integer||how many|RWT",
      "$|text|String|| plain|RWT"},
     {},
     "m_",
     true,
     CodeStyleId::Gambas},
    // Gambas: "Static", an initializer whole, "T[]" an object that "New T[8]" makes, dimensions
    // after the name an array.
    {"gambas_fields_read_whole",
     "Private $levels As String[] = [\"None\", \"Fatal\"]\nStatic Public Count As Integer\n"
     "Private $panels As New Panel[8]\nPublic {Left} As Integer\nPrivate $grid[4, 4] As Float",
     {"$|levels|String[]|[\"None\", \"Fatal\"]|box|RWT", "$|panels|Panel[]|New Panel[8]|box|RWT",
      "$|Left|Integer||box|RWT"},
     {"2: field Count not read: a Static field: the property's field would not be shared",
      "5: field $grid not read: a property does not hold an array"},
     "",
     true,
     CodeStyleId::Gambas},
    {"vba_with_events_and_defaults_of_the_initializer",
     "Private WithEvents m_Sheet As Worksheet\nPrivate m_Rate As Double\n"
     "Private Sub Class_Initialize()\n    m_Rate = 0.19\nEnd Sub\n",
     {"m_|Rate|Double|0.19|box|RWT"},
     {"1: field m_Sheet not read: a WithEvents field: the property's field would not raise its "
      "events"},
     "m_",
     true,
     CodeStyleId::Vba,
     true},
    {"sigil_is_no_name_elsewhere",
     "Private $sText As String",
     {},
     {"1: not read: a declaration without a name"}},
    {"type_spaces_made_one",
     "Dim  m_Name   As  String  *   8",
     {"m_|Name|String * 8||box|RWT"},
     {},
     "m_",
     true,
     CodeStyleId::Vba},
    // A type's mark after a type is no type that the other styles read back.
    {"a_type_with_a_mark_is_not_read",
     "Private mName As Strin$",
     {},
     {"1: field mName not read: its type is not one word"},
     "m_",
     true,
     CodeStyleId::Vba},
    {"a_type_of_a_continuation_mark_is_not_read",
     "Private m_A As _",
     {},
     {"1: field m_A not read: its type is not one word"}},
    {"an_escaped_type_is_not_read",
     "Private m_A As [My Type]",
     {},
     {"1: field m_A not read: its type is not one word"},
     "m_",
     true,
     CodeStyleId::Vba},
    {"a_type_of_several_words_is_not_read",
     "Dim  m_Map   As  List  Of   Int",
     {},
     {"1: not read: a declaration that does not read as names with their types"}},
    {"comments_above", "'first\n' second\nPrivate m_A As Int", {"m_|A|Int||first; second|RWT"}, {}},
    {"comment_above_a_blank_line", "'far\n\nPrivate m_A As Int", {"m_|A|Int||box|RWT"}, {}},
    {"comment_after", "Private m_A As Int = 1 ' the a ", {"m_|A|Int|1|the a|RWT"}, {}},
    {"comments_above_go_before_the_one_after",
     "'above\nPrivate m_A As Int 'after",
     {"m_|A|Int||above|RWT"},
     {}},
    // A commented-out declaration is code, not help.
    {"commented_out_code_is_no_help",
     "'the size\n'Private m_Old As Long\nPrivate m_Size As Long",
     {"m_|Size|Long||the size|RWT"},
     {}},
    {"several_names_share_the_help",
     "'both\nPrivate m_A, m_B As Int",
     {"m_|A|Int||both|RWT", "m_|B|Int||both|RWT"},
     {}},
    {"inside_the_globals_sub",
     "Sub Class_Globals\r\n\tPrivate m_A As Int\r\n  DIM mB As Map\r\nEnd Sub\r\n",
     {"m_|A|Int||box|RWT", "m|B|Map||box|RWT"},
     {}},
    {"change_test_off", "Private m_A As Int", {"m_|A|Int||box|RW-"}, {}, "m_", false},
    {"array_by_its_name",
     "Private m_Items(10) As Int",
     {},
     {"1: field m_Items not read: a property does not hold an array"}},
    {"array_by_its_type",
     "x\nDim b As Int()",
     {},
     {"2: field b not read: a property does not hold an array"}},
    {"array_beside_a_field",
     "Private a, b(2) As Int",
     {"m_|a|Int||box|RWT"},
     {"1: field b not read: a property does not hold an array"}},
    {"constant",
     "Private Const Max As Int = 5",
     {},
     {"1: field Max not read: a constant has no setter"}},
    {"no_as", "Dim x", {}, {"1: field x not read: it has no type"}},
    {"no_type_after_as",
     "Dim x As ",
     {},
     {"1: not read: a declaration that does not read as names with their types"}},
    {"names_without_a_type_at_the_end",
     "Private a As Int, b",
     {"m_|a|Int||box|RWT"},
     {"1: field b not read: it has no type"}},
    {"not_one_word",
     "Private my name As Int",
     {},
     {"1: not read: a declaration that does not read as names with their types"}},
    {"a_text_without_property_code",
     "Public Sub Initialize\n\tx = 1\nEnd Sub\nPrivate Sub Helper\nEnd Sub\n' a comment\nDimmer",
     {},
     {"text: no property code in these 7 lines"}},
    // The module's own fields: a procedure's locals, a type's fields, an enum's items are none.
    {"only_the_modules_fields_among_other_members",
     "Public Static Sub Tick()\n\tDim m_Local As Long\nEnd Sub\nFriend Property Get X() As Long\n"
     "End Property\nPrivate Event Changed()\nPublic Type Point\n\tY As Long\nEnd Type\n"
     "Enum Kind\n\tBig\nEnd Enum\nPrivate m_A As Integer",
     {"m_|A|Integer||box|RWT"},
     {},
     "m_",
     true,
     CodeStyleId::Vba,
     true},
    // Line breaks as an editor shows them: a CR alone, U+2028, U+2029.
    {"every_line_break_ends_a_declaration",
     "Private m_A As Long\rPrivate m_B As String\xE2\x80\xA8'b\xE2\x80\xA9Private m_C As Int",
     {"m_|A|Long||box|RWT", "m_|B|String||box|RWT", "m_|C|Int||b|RWT"},
     {}},
    // A whole class: its public fields alone unless all are asked for; a field that a property
    // already uses is not made again, and one whose property would take a member's name is not
    // made either.
    {"a_whole_class_gives_its_public_fields",
     "Private m_Other As Long\n"
     "Private p_Count As Int=0\n"
     "Public Title As String\n"
     "'n\n"
     "Sub getCount As Int\n"
     "\tReturn p_Count\n"
     "End Sub\n",
     {"m_|Title|String||box|RWT"},
     {}},
    {"a_whole_class_gives_all_its_fields_when_asked",
     "Private m_Other As Long\n"
     "Private p_Count As Int=0\n"
     "Private mRefresh As Boolean\n"
     "'n\n"
     "Sub getCount As Int\n"
     "\tReturn p_Count\n"
     "End Sub\n"
     "Sub Refresh\n"
     "End Sub\n"
     "Private m_Last As Byte\n",
     {"m_|Other|Long||box|RWT", "m_|Last|Byte||box|RWT"},
     {"2: field p_Count not made a property: a property of the class already uses it",
      "3: field mRefresh not made a property: the class already has a member of that name"},
     "m_",
     true,
     CodeStyleId::SubGetSet,
     true},
};

class ReadFields : public testing::TestWithParam<FieldCase>
{
};

} // namespace

// A comment above very many names is not copied without bound: the copies stay within the
// text's lines and a thousand more, and the names beyond take the help box's lines.
TEST(ReadFieldsBounded, ACommentAboveVeryManyNamesIsCopiedWithinBounds)
{
    std::string text = "'one\n'two\nPrivate ";
    for (int i = 0; i < 600; ++i)
        text.append("a").append(std::to_string(i)).append(", ");
    text += "z As Long\n";
    const CodeReading reading = readFieldDeclarations(text, {"m_", {"box"}, true});
    ASSERT_EQ(reading.properties.size(), 601u);
    // 3 lines and a thousand more: 501 names take the two comment lines.
    const std::vector<std::string> comment = {"one", "two"}, box = {"box"};
    for (std::size_t i = 0; i < reading.properties.size(); ++i)
        ASSERT_EQ(reading.properties[i].Help, i < 501 ? comment : box) << i;
}

TEST_P(ReadFields, GivesTheExactPropertiesAndTheReport)
{
    const FieldCase& c = GetParam();
    const CodeReading reading =
        readFieldDeclarations(c.text, {c.prefix, {"box"}, c.test, c.allFields}, c.style);
    std::vector<std::string> properties;
    for (const TProperty& p : reading.properties)
        properties.push_back(shown(p));
    EXPECT_EQ(properties, c.properties);
    EXPECT_EQ(reportLines(reading), c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFields, testing::ValuesIn(fieldCases),
                         [](const auto& info) { return std::string(info.param.name); });
