#include "handwriting.h"
#include "model/reading/codereader.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"
#include "tests/model/reportlines.h"
#include "tests/support/randompiecelists.h"
#include "tests/support/recordprinters.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::string codeOf(const std::vector<TProperty>& records, const CodeStyle& style,
                   std::string_view lineBreak)
{
    return generateCodeText(listOf(records), style, lineBreak);
}

std::string codeOf(const std::vector<TProperty>& records, CodeStyleId style)
{
    return codeOf(records, codeStyle(style), codeStyle(style).lineBreak);
}

const char* nameOf(CodeStyleId style)
{
    return codeStyle(style).commandName.data();
}

// Random lists of the texts these languages take: names and prefixes single words, types
// with single spaces, defaults without spaces at either end; help lines of any text.
class RandomWordLists
{
public:
    explicit RandomWordLists(unsigned seed) : m_random(seed) {}

    std::vector<TProperty> list()
    {
        static const std::vector<std::string> types = {"Long",       "String",   "Collection",
                                                       "Worksheet",  "Variant",  "Float",
                                                       "String * 8", "string*3", "é"};
        static const std::vector<std::string> defaults = {
            "", "", "0", "\"a = b\"", "New Collection", "-1", "\"it's\""};
        static const std::vector<std::string> prefixes = {"m_", "p", "", "_"};
        static const std::vector<std::string> helpLines = {"",         " gets it", "x = 'y'",
                                                           "''quoted", "é",        "End Sub"};
        std::vector<TProperty> records(static_cast<std::size_t>(pick(6)));
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::string name(1, 'N');
            name += std::to_string(i);
            if (pick(2))
                name += "é_x";
            // A name that the setter's parameter would have.
            if (i == 0 && pick(5) == 0)
                name = pick(2) ? "Value" : "value";
            records[i] = record(std::move(name), one(types), one(defaults), {}, pick(2), pick(2),
                                pick(2), one(prefixes));
            for (int n = pick(3); n > 0; --n)
                records[i].Help.push_back(one(helpLines));
        }
        return records;
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    const std::string& one(const std::vector<std::string>& v)
    {
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }

    std::mt19937 m_random;
};

// Where the text leaves no choice, reading gives the record itself. It leaves one for a
// property with neither getter nor setter (only its field shows, not where the prefix ends;
// no help line and no change test), for the change test of a property without a setter, which
// reads as the window starts (on), and for that of a VBA Variant, whose setters store without
// one: it reads as they show it (off).
bool leavesNoChoice(CodeStyleId style, const TProperty& p)
{
    if (p.AWrite && style == CodeStyleId::Vba && p.AType == "Variant")
        return !p.ATest;
    return (p.ARead || p.AWrite) && (p.AWrite || p.ATest);
}

class StyleLaws : public testing::TestWithParam<CodeStyleId>
{
};

TEST_P(StyleLaws, RandomListsComeBack)
{
    const CodeStyle& style = codeStyle(GetParam());
    const unsigned seed = 20261217;
    RandomWordLists random(seed);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<TProperty> list = random.list();
        const std::string_view lineBreak = round % 2 ? "\r\n" : "\n";
        const std::string code = codeOf(list, style, lineBreak);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code, style.id);
        ASSERT_EQ(reportLines(reading), std::vector<std::string>());
        ASSERT_EQ(codeOf(reading.properties, style, lineBreak), code);
        ASSERT_EQ(reading.properties.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (leavesNoChoice(style.id, list[i])) {
                EXPECT_EQ(reading.properties[i], list[i]) << "record " << i;
            }
        }
        // A copy that lost the empty lines at its end, and its last line break, reads the same.
        std::string copy = code;
        // erase, not resize: GCC 12 takes resize for a possible append and warns.
        while (copy.ends_with(lineBreak))
            copy.erase(copy.size() - lineBreak.size());
        for (const std::string& cut : {copy.empty() ? copy : copy + std::string(lineBreak), copy}) {
            const CodeReading again = readCodeText(cut, style.id);
            ASSERT_EQ(reportLines(again), std::vector<std::string>()) << "copy:\n" << cut;
            ASSERT_EQ(again.properties, reading.properties) << "copy:\n" << cut;
        }
        // The command line reads with the default style in use: lines that only this style
        // writes make it this style's reading.
        const bool shown = std::any_of(list.begin(), list.end(), [&](const TProperty& p) {
            return p.ARead || p.AWrite || (style.hasInitializer() && !p.DefaultValue.empty());
        });
        if (shown) {
            const CodeReading byDefault = readCodeText(code);
            ASSERT_EQ(byDefault.style, style.id);
            ASSERT_EQ(byDefault.properties, reading.properties);
        }
    }
}

// Random lists of any texts are made of the pieces that separate the parts of each style's
// lines.
const std::vector<std::string> separatorPieces = {" ",
                                                  "\"",
                                                  "=",
                                                  "'",
                                                  "''",
                                                  "é",
                                                  "x",
                                                  "A",
                                                  "(",
                                                  ")",
                                                  "_",
                                                  " As ",
                                                  "() As ",
                                                  " = ",
                                                  "Set ",
                                                  "\t",
                                                  "_Read() As ",
                                                  "(ByVal value As ",
                                                  "_Write(Value As ",
                                                  "Read ",
                                                  "End",
                                                  "Collection",
                                                  "String * 4"};

// Names and types that are not one word, or that hold what the language reads as code, do not
// read back as they were. Whatever the reader makes of such a text, the records it gives write
// code that reads back into the same records in the same style with nothing to report; and a
// list whose texts all happen to read back gives its own text again.
TEST_P(StyleLaws, ListsOfAnyTextReadBackIntoTheirRecords)
{
    const CodeStyle& style = codeStyle(GetParam());
    const unsigned seed = 20261218;
    RandomPieceLists random(seed, separatorPieces);
    std::size_t exact = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::vector<TProperty> list = random.list();
        const std::string code = codeOf(list, style, style.lineBreak);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code, style.id);
        const std::string written = codeOf(reading.properties, codeStyle(reading.style),
                                           codeStyle(reading.style).lineBreak);
        if (reading.style == style.id && written == code)
            ++exact;
        if (reading.properties.empty())
            continue;
        const CodeReading again = readCodeText(written, reading.style);
        ASSERT_EQ(reportLines(again), std::vector<std::string>()) << "written:\n" << written;
        ASSERT_EQ(again.style, reading.style);
        ASSERT_EQ(again.properties, reading.properties) << "written:\n" << written;
    }
    EXPECT_GT(exact, 0u);
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleLaws,
                         testing::Values(CodeStyleId::SubGetSet, CodeStyleId::Vba,
                                         CodeStyleId::Gambas),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

struct StyledReadCase
{
    const char* name;
    CodeStyleId inUse;
    std::string text;
    CodeStyleId readAs;
    std::vector<TProperty> properties;
    std::vector<std::string> report;
};

void PrintTo(const StyledReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class StyledReading : public testing::TestWithParam<StyledReadCase>
{
};

TEST_P(StyledReading, GivesTheStyleTheRecordsAndTheReport)
{
    const StyledReadCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text, c.inUse);
    EXPECT_EQ(reading.style, c.readAs);
    EXPECT_EQ(reading.properties, c.properties);
    EXPECT_EQ(reportLines(reading), c.report);
    if (!reading.properties.empty()) {
        // The records give code that reads back into them in the style they were read in, with
        // nothing to report.
        const CodeReading again =
            readCodeText(codeOf(reading.properties, reading.style), reading.style);
        EXPECT_EQ(again.properties, reading.properties);
        EXPECT_EQ(reportLines(again), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, StyledReading,
    testing::Values(
        // Declarations alone read alike in every style: the style in use takes them.
        StyledReadCase{"declarations_alone_go_to_the_style_in_use",
                       CodeStyleId::Vba,
                       "Private m_A As Long\r\n\r\n",
                       CodeStyleId::Vba,
                       {record("A", "Long", "", {}, false, false, true)},
                       {}},
        StyledReadCase{"declarations_alone_in_the_default_style",
                       CodeStyleId::SubGetSet,
                       "Private m_A As Long\r\n\r\n",
                       CodeStyleId::SubGetSet,
                       {record("A", "Long", "", {}, false, false, true)},
                       {}},
        StyledReadCase{"a_default_text_read_while_gambas_is_in_use",
                       CodeStyleId::Gambas,
                       "Private m_A As Long=1\r\n'h\r\nSub getA As Long\r\n\treturn m_A\r\nEnd "
                       "Sub\r\n\r\n",
                       CodeStyleId::SubGetSet,
                       {record("A", "Long", "1", {"h"}, true, false, true)},
                       {}},
        // A class module as the editor exports it: its header is passed over without a note,
        // and the lines after it keep their numbers in the text.
        StyledReadCase{"vba_class_file_with_its_header",
                       CodeStyleId::SubGetSet,
                       "VERSION 1.0 CLASS\r\n"
                       "BEGIN\r\n"
                       "  MultiUse = -1  'True\r\n"
                       "END\r\n"
                       "Attribute VB_Name = \"Person\"\r\n"
                       "Attribute VB_GlobalNameSpace = False\r\n"
                       "Attribute VB_Exposed = False\r\n"
                       "Option Explicit\r\n"
                       "\r\n"
                       "Private m_Name As String\r\n"
                       "\r\n"
                       "Public Property Get Name() As String\r\n"
                       "    Name = m_Name\r\n"
                       "End Property\r\n"
                       "\r\n",
                       CodeStyleId::Vba,
                       {record("Name", "String", "", {}, true, false, true)},
                       {}},
        StyledReadCase{"lines_after_a_header_keep_their_numbers",
                       CodeStyleId::Vba,
                       "Attribute VB_Name = \"Person\"\r\n"
                       "Option Explicit\r\n"
                       "Private m_Name As String\r\n"
                       "x = 1\r\n",
                       CodeStyleId::Vba,
                       {record("Name", "String", "", {}, false, false, true)},
                       {}},
        // Only at the start, and only whole: an unclosed BEGIN, or an Attribute line below the
        // code, is no header.
        StyledReadCase{"an_unclosed_block_is_no_header",
                       CodeStyleId::Vba,
                       "BEGIN\r\nPrivate m_Name As String\r\n",
                       CodeStyleId::Vba,
                       {record("Name", "String", "", {}, false, false, true)},
                       {}},
        StyledReadCase{"attribute_lines_below_the_code_are_no_header",
                       CodeStyleId::Vba,
                       "Private m_Name As String\r\nAttribute VB_Name = \"Person\"\r\n",
                       CodeStyleId::Vba,
                       {record("Name", "String", "", {}, false, false, true)},
                       {}},
        StyledReadCase{"gambas_class_file",
                       CodeStyleId::SubGetSet,
                       "' Gambas class file\n"
                       "\n"
                       "Property Read Name As String\n"
                       "Private $Name As String\n"
                       "\n"
                       "Private Function Name_Read() As String\n"
                       "  Return $Name\n"
                       "End\n"
                       "\n",
                       CodeStyleId::Gambas,
                       {record("Name", "String", "", {}, true, false, true, "$")},
                       {}},
        // A VBA Variant's setters show no change test: it reads as they show it, off.
        StyledReadCase{"vba_variant_shows_no_change_test",
                       CodeStyleId::SubGetSet,
                       "Private m_Data As Variant\r\n"
                       "\r\n"
                       "Public Property Get Data() As Variant\r\n"
                       "    If IsObject(m_Data) Then\r\n"
                       "        Set Data = m_Data\r\n"
                       "    Else\r\n"
                       "        Data = m_Data\r\n"
                       "    End If\r\n"
                       "End Property\r\n"
                       "\r\n"
                       "Public Property Let Data(ByVal value As Variant)\r\n"
                       "    m_Data = value\r\n"
                       "End Property\r\n"
                       "\r\n"
                       "Public Property Set Data(ByVal value As Variant)\r\n"
                       "    Set m_Data = value\r\n"
                       "End Property\r\n"
                       "\r\n",
                       CodeStyleId::Vba,
                       {record("Data", "Variant", "", {}, true, true, false)},
                       {}},
        StyledReadCase{"gambas_variant_with_and_without_its_change_test",
                       CodeStyleId::SubGetSet,
                       "Property Data As Variant\n"
                       "Property Write Tag As Variant\n"
                       "\n"
                       "Private $Data As Variant\n"
                       "Private $Tag As Variant = 1\n"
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
                       "Private Sub Tag_Write(Value As Variant)\n"
                       "  $Tag = Value\n"
                       "End\n"
                       "\n",
                       CodeStyleId::Gambas,
                       {record("Data", "Variant", "", {}, true, true, true, "$"),
                        record("Tag", "Variant", "1", {}, false, true, false, "$")},
                       {}},
        StyledReadCase{"vba_written_by_hand",
                       CodeStyleId::SubGetSet,
                       "Option Explicit\r\n"
                       "private mCount as long ' the count\r\n"
                       "Dim m_Sheet As  Worksheet\r\n"
                       "\r\n"
                       "Private Sub Class_Initialize()\r\n"
                       "   mCount=  5\r\n"
                       "\r\n"
                       "   Debug.Print \"ready\"\r\n"
                       "end sub\r\n"
                       "Public Function Twice() As Long\r\n"
                       "    Twice = 2 * mCount\r\n"
                       "End Function\r\n"
                       "' how many\r\n"
                       "PROPERTY GET Count ( ) AS LONG\r\n"
                       "\r\n"
                       "  count = MCOUNT\r\n"
                       "End   Property\r\n"
                       "Friend Property Let Count(NewValue As Long)\r\n"
                       "    IF mCount<>newvalue then\r\n"
                       "        mCount = NewValue\r\n"
                       "    END IF\r\n"
                       "End Property\r\n"
                       "Public Property Set Sheet(ByVal s As Worksheet)\r\n"
                       "    If Not m_Sheet Is s Then\r\n"
                       "        Set m_Sheet = s\r\n"
                       "    Endif\r\n"
                       "End Property\r\n"
                       "Property Get Sheet() As Worksheet\r\n"
                       "    Set Sheet = m_Sheet\r\n"
                       "End Property\r\n",
                       CodeStyleId::Vba,
                       {record("Count", "LONG", "5", {" how many"}, true, true, true, "m"),
                        record("Sheet", "Worksheet", "", {}, true, true, true)},
                       // The module's header, Option Explicit, is passed over without a note.
                       {"18: property Count read: written back as Public"}},
        StyledReadCase{"vba_defaults_and_procedures_that_do_not_fit",
                       CodeStyleId::Vba,
                       "Private m_A As Long\n"
                       "Private m_A As Long\n"
                       "Private m_B As Long = 1\n"
                       "Sub Class_Initialize\n"
                       "  m_A = 1\n"
                       "  m_A = 2\n"
                       "  m_Z = 3\n"
                       "End Sub\n"
                       "Property Get A(i As Long) As Long\n"
                       "  A = m_A\n"
                       "End Property\n"
                       "Property Let A(value As Long)\n"
                       "  m_A = value + 1\n"
                       "End Property\n",
                       CodeStyleId::Vba,
                       {record("B", "Long", "", {}, false, false, true)},
                       {"9: property A left out: its Get takes parameters"}},
        // A Variant by hand: the getter asks what the field holds, Let and Set are one
        // property's; the code shows no change test, so the record has none. A Set
        // beside a Let is a second setter for a type that is a value.
        StyledReadCase{
            "vba_variant_by_hand_with_let_and_set",
            CodeStyleId::SubGetSet,
            "Private m_Data As Variant\n"
            "Private m_N As Long\n"
            "Property Get Data() As Variant\n"
            "  if isobject( m_Data )  then\n"
            "    set Data = m_Data\n"
            "  else\n"
            "    Data=m_Data\n"
            "  end if\n"
            "End Property\n"
            "Property Set Data(v As variant)\n"
            "  Set m_Data = v\n"
            "End Property\n"
            "Property Let Data(ByVal v As Variant)\n"
            "  m_Data = v\n"
            "End Property\n"
            "Property Let N(v As Long)\n"
            "  m_N = v\n"
            "End Property\n"
            "Property Set N(v As Long)\n"
            "  Set m_N = v\n"
            "End Property\n",
            CodeStyleId::Vba,
            {record("Data", "Variant", "", {}, true, true, false)},
            {"16: property N left out: it has both a Let and a Set, as only a Variant has"}},
        StyledReadCase{"vba_a_getter_asking_about_another_field",
                       CodeStyleId::Vba,
                       "Private m_Data As Variant\n"
                       "Property Get Data() As Variant\n"
                       "  If IsObject(m_Other) Then\n"
                       "    Set Data = m_Data\n"
                       "  Else\n"
                       "    Data = m_Data\n"
                       "  End If\n"
                       "End Property\n",
                       CodeStyleId::Vba,
                       {},
                       {"2: property Data left out: its Get computes its value"}},
        // Gambas compares a Variant's kinds first; the test is the setter's own.
        StyledReadCase{"gambas_variant_change_test_by_hand",
                       CodeStyleId::SubGetSet,
                       "Property Write A As Variant\n"
                       "Property Write B As Variant\n"
                       "Private $A As Variant\n"
                       "Private $B As Variant\n"
                       "Sub A_Write(v As Variant)\n"
                       "  If TypeOf( $A )<>typeof(v) or if $A <> v Then\n"
                       "    $A = v\n"
                       "  Endif\n"
                       "End\n"
                       "Sub B_Write(v As Variant)\n"
                       "  $B = v\n"
                       "End\n",
                       CodeStyleId::Gambas,
                       {record("A", "Variant", "", {}, false, true, true, "$"),
                        record("B", "Variant", "", {}, false, true, false, "$")},
                       {}},
        StyledReadCase{"vba_a_dim_that_no_property_uses_is_the_classes_own",
                       CodeStyleId::Vba,
                       "Dim m_T As Long\nPrivate m_P As Long\n",
                       CodeStyleId::Vba,
                       {record("P", "Long", "", {}, false, false, true)},
                       {}},
        StyledReadCase{"gambas_written_by_hand",
                       CodeStyleId::SubGetSet,
                       "' Gambas class file\n"
                       "\n"
                       "''the count\n"
                       "Public Property Count As Integer\n"
                       "PROPERTY READ Name AS String  ' shown\n"
                       "Property Write Secret As Float\n"
                       "\n"
                       "Private $iCount As Integer=3\n"
                       "Private $sName As String\n"
                       "PRIVATE $fSecret   As   Float\n"
                       "Private $hTimer As Timer\n"
                       "\n"
                       "Public Sub _new()\n"
                       "  $hTimer = New Timer\n"
                       "End\n"
                       "Private Function count_read() As Integer\n"
                       "  return $iCount\n"
                       "End\n"
                       "Private Sub Count_Write(v As Integer)\n"
                       "  If $iCount <> v Then\n"
                       "    $iCount = v\n"
                       "  End If\n"
                       "End Sub\n"
                       "Private Function Name_Read() As String\n"
                       "\n"
                       "  Return $sName\n"
                       "\n"
                       "End\n"
                       "Private Sub Secret_Write(Value As Float)\n"
                       "  $fSecret = Value\n"
                       "End\n",
                       CodeStyleId::Gambas,
                       {record("Count", "Integer", "3", {"the count"}, true, true, true, "$i"),
                        record("Name", "String", "", {}, true, false, true, "$s"),
                        record("Secret", "Float", "", {}, false, true, false, "$f")},
                       // The file's first comment, the module's header, is passed over too.
                       {}},
        StyledReadCase{"gambas_property_lines_and_functions_that_do_not_fit",
                       CodeStyleId::Gambas,
                       "Property A As Long\n"
                       "Property Read B As Long\n"
                       "\n"
                       "Private m_A As Long\n"
                       "Private m_B As Long\n"
                       "Private Function A_Read() As Long\n"
                       "  Return m_A\n"
                       "End\n"
                       "Private Function B_Read() As Long\n"
                       "  Return m_B\n"
                       "End\n"
                       "Private Sub B_Write(Value As Long)\n"
                       "  m_B = Value\n"
                       "End\n",
                       CodeStyleId::Gambas,
                       {record("B", "Long", "", {}, true, false, true)},
                       {"1: property A left out: its Property line names a _Write procedure "
                        "that the class does not have"}}),
    [](const testing::TestParamInfo<StyledReadCase>& info) {
        return std::string(info.param.name);
    });

} // namespace

namespace {

// Writes a list in the VBA or Gambas style as someone might by hand: keywords in any case,
// spaces and blank lines anywhere, other code between the properties, the getter or the setter
// first. The declarations stand in list order, as the reader takes the list from them.
class StyledHandWriter : public HandWriting
{
public:
    StyledHandWriter(unsigned seed, CodeStyleId style)
        : HandWriting(seed), m_style(codeStyle(style)), m_gambas(m_style.hasPropertyLines())
    {
    }

    std::vector<TProperty> list()
    {
        static const std::vector<std::string> types = {"Long", "String", "Collection", "String * 8",
                                                       "é"};
        static const std::vector<std::string> defaults = {"", "", "0", "\"it's = here\"",
                                                          "New Collection"};
        // "$" starts a name in Gambas alone: VBA reads it as a type's mark.
        static const std::vector<std::string> gambasPrefixes = {"m_", "p", "$", "_"};
        static const std::vector<std::string> vbaPrefixes = {"m_", "p", "_"};
        const std::vector<std::string>& prefixes = m_gambas ? gambasPrefixes : vbaPrefixes;
        std::vector<TProperty> records(static_cast<std::size_t>(1 + pick(5)));
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool read = pick(2);
            std::string name(1, 'N');
            name += std::to_string(i);
            if (pick(2))
                name += "é_x";
            // A name that the setter's parameter would have.
            if (i == 0 && pick(5) == 0)
                name = pick(2) ? "Value" : "value";
            records[i] = record(name, one(types), one(defaults), {}, read, !read || pick(2), true,
                                one(prefixes));
            records[i].ATest = !records[i].AWrite || pick(2);
            // Prose: a comment line that is code ("x = 'y'") is no help line.
            for (int n = pick(3); n > 0; --n)
                records[i].Help.push_back(pick(2) ? " gets it" : "x is 'y'");
        }
        return records;
    }

    std::string code(const std::vector<TProperty>& records)
    {
        // The module's header, which is read without a note. A comment right above help lines
        // would be one of them: a blank line follows it.
        line(m_gambas ? "' Gambas class file" : "Option Explicit");
        line("");
        gap(false);
        if (m_gambas) {
            for (const TProperty& p : records)
                propertyLine(p);
            gap(false);
        }
        for (const TProperty& p : records)
            declaration(p);
        gap();
        if (!m_gambas)
            initializer(records);
        for (const TProperty& p : records) {
            const bool setterFirst = p.ARead && p.AWrite && pick(3) == 0;
            if (p.ARead && !setterFirst)
                getter(p);
            gap();
            if (p.AWrite)
                setter(p, p.ARead && pick(2) ? std::vector<std::string>() : p.Help);
            if (setterFirst)
                getter(p);
            gap();
        }
        return takeText();
    }

private:
    std::string modifier()
    {
        return pick(2) ? keyword(pick(2) ? "Public" : "Private") + spaces(1) : "";
    }

    // The modifiers of a getter's or setter's head. In VBA, where the writer writes Public, a
    // Private or Friend head is noted when the property is read.
    std::string access()
    {
        // Gambas knows no Friend, and puts Static before the access word.
        static const std::vector<std::string> vbaWords = {"", "Public", "Private", "Friend",
                                                          "Public Static"};
        static const std::vector<std::string> gambasWords = {"", "Public", "Private",
                                                             "Static Public"};
        const std::string& word = one(m_gambas ? gambasWords : vbaWords);
        m_accessLost = word == "Private" || word == "Friend";
        if (word.empty())
            return "";
        std::string written;
        for (const std::string_view part :
             {std::string_view(word).substr(0, word.find(' ')),
              word.find(' ') == std::string::npos
                  ? std::string_view()
                  : std::string_view(word).substr(word.find(' ') + 1)})
            if (!part.empty())
                written += keyword(std::string(part)) + spaces(1);
        return written;
    }

    void headLine(const TProperty& p, const std::string& s)
    {
        line(s);
        // One note for a property, at its first head that the list does not keep.
        if (m_accessLost && !m_gambas && m_accessNoted.insert(p.Description).second)
            m_noted.push_back(std::to_string(lineNumber()) + ": property " + p.Description +
                              " read: written back as Public");
    }

    // The attribute lines below a head: a description that gives the help, and now and then
    // one that the list does not keep, which is noted.
    void attributes(const TProperty& p, bool described)
    {
        if (described)
            line(spaces(0) + keyword("Attribute") + " " + p.Description + ".VB_Description = \"" +
                 p.Help.front() + "\"");
        if (pick(5) == 0) {
            const std::string memberId =
                keyword("Attribute") + " " + p.Description + ".VB_UserMemId = 0";
            line(memberId);
            m_noted.push_back(std::to_string(lineNumber()) + ": property " + p.Description +
                              " read: an attribute that the code written back leaves out");
        }
    }

public:
    // The report's notes in line order: the heads whose access the list does not keep (in VBA,
    // where the writer writes Public), the attributes that it leaves out.
    std::vector<std::string> notes() const
    {
        std::vector<std::string> sorted = m_noted;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return std::stoul(a) < std::stoul(b);
        });
        return sorted;
    }

private:
    bool object(const TProperty& p) const { return p.AType == "Collection"; }

    void help(const std::vector<std::string>& lines)
    {
        for (const std::string& h : lines)
            line(spaces(0) + (m_gambas ? "'' " : "'") + h);
    }

    void propertyLine(const TProperty& p)
    {
        help(p.Help);
        const std::string kind =
            p.ARead && p.AWrite ? "" : keyword(p.ARead ? "Read" : "Write") + spaces(1);
        line(spaces(0) + modifier() + keyword("Property") + spaces(1) + kind + p.Description +
             spaces(1) + keyword("As") + spaces(1) + type(p) + comment());
    }

    void declaration(const TProperty& p)
    {
        // A Gambas class declares its fields Private or Public; Dim is for a procedure's locals.
        const std::string access = m_gambas ? "Private" : pick(2) ? "Private" : "Dim";
        std::string s = spaces(0) + keyword(access) + spaces(1) + field(p) + spaces(1) +
                        keyword("As") + spaces(1) + type(p);
        if (m_gambas && !p.DefaultValue.empty())
            s += spaces(0) + "=" + spaces(0) + p.DefaultValue;
        line(s + spaces(0) + comment());
    }

    void initializer(const std::vector<TProperty>& records)
    {
        line(modifier() + keyword("Sub") + spaces(1) + "Class_Initialize" + (pick(2) ? "()" : ""));
        for (const TProperty& p : records) {
            if (p.DefaultValue.empty())
                continue;
            line(spaces(1) + (object(p) ? keyword("Set") + spaces(1) : "") + field(p) + spaces(0) +
                 "=" + spaces(0) + p.DefaultValue + comment());
            gap(false);
        }
        if (pick(3) == 0)
            other("    Debug.Print \"ready\"");
        end("Sub");
    }

    void end(const std::string& block)
    {
        line(spaces(0) + keyword("End") + (block.empty() ? "" : spaces(1) + keyword(block)) +
             spaces(0));
    }

    void getter(const TProperty& p)
    {
        if (m_gambas) {
            headLine(p, spaces(0) + access() + keyword("Function") + spaces(1) + p.Description +
                            keyword("_Read") + "()" + spaces(1) + keyword("As") + spaces(1) +
                            type(p) + comment());
            gap(false);
            line(spaces(1) + keyword("Return") + spaces(1) + field(p) + comment());
            end(pick(2) ? "" : "Function");
            return;
        }
        // A description stands in for help lines, as the editor saves it.
        const bool described = p.Help.size() == 1 && pick(3) == 0;
        if (!described)
            help(p.Help);
        headLine(p, spaces(0) + access() + keyword("Property") + spaces(1) + keyword("Get") +
                        spaces(1) + p.Description + (pick(2) ? spaces(0) + "()" : "") + spaces(1) +
                        keyword("As") + spaces(1) + type(p) + comment());
        attributes(p, described);
        gap(false);
        line(spaces(1) + (object(p) && pick(2) ? keyword("Set") + spaces(1) : "") +
             keyword(p.Description) + spaces(0) + "=" + spaces(0) + field(p) + comment());
        end("Property");
    }

    void setter(const TProperty& p, const std::vector<std::string>& helpLines)
    {
        const std::string value = pick(2) ? "value" : "NewValue";
        if (m_gambas) {
            headLine(p, spaces(0) + access() + keyword("Sub") + spaces(1) + p.Description +
                            keyword("_Write") + "(" + keyword(value) + spaces(1) + keyword("As") +
                            spaces(1) + type(p) + ")");
        } else {
            help(helpLines);
            const std::string passing = pick(3) == 0 ? "ByRef" : "ByVal";
            headLine(p, spaces(0) + access() + keyword("Property") + spaces(1) +
                            keyword(object(p) ? "Set" : "Let") + spaces(1) + p.Description + "(" +
                            (pick(2) ? keyword(passing) + spaces(1) : "") + keyword(value) +
                            spaces(1) + keyword("As") + spaces(1) + type(p) + spaces(0) + ")");
            attributes(p, false);
        }
        const std::string assignment =
            spaces(1) + (!m_gambas && object(p) ? keyword("Set") + spaces(1) : "") + field(p) +
            spaces(0) + "=" + spaces(0) + keyword(value) + comment();
        if (p.ATest) {
            if (!m_gambas && object(p))
                line(spaces(1) + keyword("If") + spaces(1) + keyword("Not") + spaces(1) + field(p) +
                     spaces(1) + keyword("Is") + spaces(1) + keyword(value) + spaces(1) +
                     keyword("Then"));
            else
                line(spaces(1) + keyword("If") + spaces(1) + field(p) + spaces(0) + "<>" +
                     spaces(0) + keyword(value) + spaces(1) + keyword("Then") + comment());
            gap(false);
            line(assignment);
            if (pick(2))
                line(spaces(1) + keyword("Endif"));
            else
                end("If");
        } else {
            line(assignment);
        }
        gap(false);
        end(m_gambas ? (pick(2) ? "" : "Sub") : "Property");
    }

    // Blank lines, and now and then another procedure.
    void gap(bool otherCode = true)
    {
        for (int n = pick(3); n > 0; --n)
            line(pick(2) ? "" : spaces(0));
        if (otherCode && pick(4) == 0) {
            other("Public Function Twice() As Long");
            other("    Twice = 2");
            other(m_gambas ? "End" : "End Function");
        }
    }

    const CodeStyle& m_style;
    bool m_gambas;
    bool m_accessLost = false;
    std::vector<std::string> m_noted;
    std::set<std::string> m_accessNoted;
};

class HandWrittenStyles : public testing::TestWithParam<CodeStyleId>
{
};

TEST_P(HandWrittenStyles, RandomListsComeBack)
{
    const unsigned seed = 20261219;
    for (int round = 0; round < 2000; ++round) {
        StyledHandWriter writer(seed + static_cast<unsigned>(round), GetParam());
        const std::vector<TProperty> list = writer.list();
        const std::string code = writer.code(list);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code);
        ASSERT_EQ(reading.style, GetParam());
        ASSERT_EQ(reading.properties, list);
        ASSERT_EQ(reportLines(reading), writer.notes());
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, HandWrittenStyles,
                         testing::Values(CodeStyleId::Vba, CodeStyleId::Gambas),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

} // namespace
