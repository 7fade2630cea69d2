#include "model/reading/fieldreader.h"
#include "model/reading/skipreasons.h"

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

std::string shown(const SkippedLine& s)
{
    return std::to_string(s.number) + ": " + std::string(s.text) + " -- " + std::string(s.reason);
}

struct FieldCase
{
    const char* name;
    std::string text;
    std::vector<std::string> properties;
    std::vector<std::string> skipped;
    std::string prefix = "m_"; // the prefix box
    bool test = true;          // Test Changed
    CodeStyleId style = CodeStyleId::SubGetSet;
};

const std::string Array(skipreasons::Array);
const std::string Constant(skipreasons::Constant);
const std::string NoType(skipreasons::NoType);
const std::string NotOneWord(skipreasons::NotOneWord);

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
     {"m_|a|Variant||box|RWT", "m_|b|String||box|RWT", "m_|C|Long||box|RWT",
      "m_|d|Variant||box|RWT"},
     {},
     "m_",
     true,
     CodeStyleId::Vba},
    {"gambas_sigil_and_type_letter",
     "Private $sText As String\nPrivate $iCount As Integer\nPrivate $text As String\n"
     "Private $ As Integer",
     {"$s|Text|String||box|RWT", "$i|Count|Integer||box|RWT", "$|text|String||box|RWT"},
     {"4: Private $ As Integer -- " + NotOneWord},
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
    {"sigil_is_no_name_elsewhere",
     "Private $sText As String",
     {},
     {"1: Private $sText As String -- " + NotOneWord}},
    {"type_spaces_made_one",
     "Dim  m_Map   As  List  Of   Int",
     {"m_|Map|List Of Int||box|RWT"},
     {}},
    {"comments_above", "'first\n' second\nPrivate m_A As Int", {"m_|A|Int||first; second|RWT"}, {}},
    {"comment_above_a_blank_line", "'far\n\nPrivate m_A As Int", {"m_|A|Int||box|RWT"}, {}},
    {"comment_after", "Private m_A As Int = 1 ' the a ", {"m_|A|Int|1|the a|RWT"}, {}},
    {"comments_above_go_before_the_one_after",
     "'above\nPrivate m_A As Int 'after",
     {"m_|A|Int||above|RWT"},
     {}},
    {"several_names_share_the_help",
     "'both\nPrivate m_A, m_B As Int",
     {"m_|A|Int||both|RWT", "m_|B|Int||both|RWT"},
     {}},
    {"inside_another_sub",
     "Sub Class_Globals\r\n\tPrivate m_A As Int\r\n  DIM mB As Map\r\nEnd Sub\r\n",
     {"m_|A|Int||box|RWT", "m|B|Map||box|RWT"},
     {}},
    {"change_test_off", "Private m_A As Int", {"m_|A|Int||box|RW-"}, {}, "m_", false},
    {"array_by_its_name",
     "Private m_Items(10) As Int",
     {},
     {"1: Private m_Items(10) As Int -- " + Array}},
    {"array_by_its_type", "x\nDim b As Int()", {}, {"2: Dim b As Int() -- " + Array}},
    {"array_beside_a_field",
     "Private a, b(2) As Int",
     {"m_|a|Int||box|RWT"},
     {"1: Private a, b(2) As Int -- " + Array}},
    {"constant",
     "Private Const Max As Int = 5",
     {},
     {"1: Private Const Max As Int = 5 -- " + Constant}},
    {"no_as", "Dim x", {}, {"1: Dim x -- " + NoType}},
    {"no_type_after_as", "Dim x As ", {}, {"1: Dim x As  -- " + NoType}},
    {"names_without_a_type_at_the_end",
     "Private a As Int, b",
     {"m_|a|Int||box|RWT"},
     {"1: Private a As Int, b -- " + NoType}},
    {"not_one_word", "Private my name As Int", {}, {"1: Private my name As Int -- " + NotOneWord}},
    {"other_lines_passed_over",
     "Public Sub Initialize\n\tx = 1\nEnd Sub\nPrivate Sub Helper\nEnd Sub\n' a comment\nDimmer",
     {},
     {}},
    {"procedures_after_any_modifiers_passed_over",
     "Private Procedure DoIt()\nPublic Static Sub Tick()\nFriend Property Get X() As Long\n"
     "Private Event Changed()\nPublic Type Point\nPrivate m_A As Int",
     {"m_|A|Int||box|RWT"},
     {}},
    // Line breaks as an editor shows them: a CR alone, U+2028, U+2029.
    {"every_line_break_ends_a_declaration",
     "Private m_A As Long\rPrivate m_B As String\xE2\x80\xA8'b\xE2\x80\xA9Private m_C As Int",
     {"m_|A|Long||box|RWT", "m_|B|String||box|RWT", "m_|C|Int||b|RWT"},
     {}},
    {"fields_with_their_subs_read_as_properties",
     "Private m_Other As Long\n"
     "Private p_Count As Int=0\n"
     "'n\n"
     "Sub getCount As Int\n"
     "\tReturn p_Count\n"
     "End Sub\n"
     "Private m_Last As Byte\n",
     {"m_|Other|Long||box|RWT", "p_|Count|Int|0|n|R-T", "m_|Last|Byte||box|RWT"},
     {}},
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

// The skipped lines view the reading's own copy of the text, as the code reader's do: they stand
// as they were once the text read is changed and gone.
TEST(ReadFieldsText, SkippedLinesOutliveTheTextRead)
{
    std::optional<CodeReading> copy;
    {
        std::string text = "Private a As Long\nPrivate b() As Long\n";
        const CodeReading reading = readFieldDeclarations(text, {"m_", {"box"}, true});
        text.assign(text.size(), '#');
        copy = reading;
    }
    ASSERT_EQ(copy->skipped.size(), 1u);
    EXPECT_EQ(shown(copy->skipped[0]), "2: Private b() As Long -- " + Array);
}

TEST_P(ReadFields, GivesTheExactPropertiesAndSkippedLines)
{
    const FieldCase& c = GetParam();
    const CodeReading reading = readFieldDeclarations(c.text, {c.prefix, {"box"}, c.test}, c.style);
    std::vector<std::string> properties;
    for (const TProperty& p : reading.properties)
        properties.push_back(shown(p));
    std::vector<std::string> skipped;
    for (const SkippedLine& s : reading.skipped)
        skipped.push_back(shown(s));
    EXPECT_EQ(properties, c.properties);
    EXPECT_EQ(skipped, c.skipped);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFields, testing::ValuesIn(fieldCases),
                         [](const auto& info) { return std::string(info.param.name); });
