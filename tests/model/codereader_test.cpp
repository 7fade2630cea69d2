#include "handwriting.h"
#include "model/reading/codereader.h"
#include "model/reading/skipreasons.h"
#include "model/records/propertylist.h"
#include "model/writing/codetext.h"
#include "tests/support/randompiecelists.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Readable failures: the records and skipped lines as text.
void PrintTo(const TProperty& p, std::ostream* os)
{
    *os << "{name \"" << p.Description << "\", type \"" << p.AType << "\", default \""
        << p.DefaultValue << "\", prefix \"" << p.APrefix << "\", read " << p.ARead << ", write "
        << p.AWrite << ", test " << p.ATest << ", help";
    for (const std::string& h : p.Help)
        *os << " \"" << h << '"';
    *os << '}';
}

void PrintTo(const SkippedLine& s, std::ostream* os)
{
    *os << "{" << s.number << ", \"" << s.text << "\", " << s.reason << '}';
}

namespace {

std::string codeOf(const std::vector<TProperty>& records, std::string_view lineBreak = "\r\n")
{
    TPropertyList list;
    for (const TProperty& r : records)
        list.append() = r;
    return generateCodeText(list, lineBreak);
}

TEST(ReadCodeText, WorkedExampleComesBack)
{
    const std::vector<TProperty> records = {
        record("Count", "Int", "0", {"gets/sets"}, true, true, true),
        record("Title", "String", "", {"gets/sets", "shown on top"}, true, false, true)};
    const CodeReading reading = readCodeText(codeOf(records));
    EXPECT_EQ(reading.properties, records);
    EXPECT_TRUE(reading.skipped.empty());
}

// The skipped lines view the reading's own copy of the text: they stand as they were once the
// text read is changed and gone, and in a copy of the reading once the reading is gone.
TEST(ReadCodeText, SkippedLinesOutliveTheTextRead)
{
    std::optional<CodeReading> copy;
    {
        std::string text = "Private m_A As Long\r\nx = 1\r\n";
        const CodeReading reading = readCodeText(text);
        text.assign(text.size(), '#');
        copy = reading;
    }
    const std::vector<SkippedLine> skipped = {
        {1, "Private m_A As Long", skipreasons::UnusedDeclaration},
        {2, "x = 1", skipreasons::OtherCode}};
    EXPECT_EQ(copy->skipped, skipped);
}

struct ReadCase
{
    const char* name;
    std::string text;
    std::vector<TProperty> properties;
    std::vector<SkippedLine> skipped;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadCases : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadCases, GivesTheRecordsAndTheSkippedLines)
{
    const ReadCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text);
    EXPECT_EQ(reading.properties, c.properties);
    EXPECT_EQ(reading.skipped, c.skipped);
}

const std::string countSubs = "Sub getCount As Int\n\tReturn m_Count\nEnd Sub\n\n"
                              "Sub setCount(value As Int)\n\tm_Count = value\nEnd Sub\n";

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadCases,
    testing::Values(
        ReadCase{"empty_text", "", {}, {}},
        ReadCase{"line_feeds_alone",
                 "Private m_Count As Int\n" + countSubs,
                 {record("Count", "Int", "", {}, true, true, false)},
                 {}},
        ReadCase{"mixed_line_ends",
                 "Private m_Count As Int\r\nSub getCount As Int\n\tReturn m_Count\r\nEnd Sub\n\r\n",
                 {record("Count", "Int", "", {}, true, false, true)},
                 {}},
        // A CR alone, U+2028 and U+2029 end a line as LF does: no value holds two lines.
        ReadCase{"every_line_break_ends_a_line",
                 "Private m_B As Long\rPrivate m_A As T\xE2\x80\xA8'a\xE2\x80\xA9Sub getA As "
                 "T\r\tReturn m_A\nEnd Sub\r\n\r",
                 {record("A", "T", "", {"a"}, true, false, true),
                  record("B", "Long", "", {}, false, false, true)},
                 {}},
        ReadCase{
            "setter_only_with_test",
            "Private p_X As T=\"a=b\"\n\n'h\nSub setX(value As T)\n\tIf p_X<>value Then 'lets see "
            "if its changed\n\t\tp_X = value\n\tEnd If\nEnd Sub\n",
            {record("X", "T", "\"a=b\"", {"h"}, false, true, true, "p_")},
            {}},
        ReadCase{"neither_takes_m_prefix_and_the_first_equals",
                 "Private m_Flag As A=B=C\n\n",
                 {record("Flag", "A", "B=C", {}, false, false, true)},
                 {}},
        ReadCase{"neither_takes_the_previous_prefix",
                 "Private p_B As T\nPrivate p_A As T\nSub getA As T\n\tReturn p_A\nEnd Sub\n\n\n",
                 {record("A", "T", "", {}, true, false, true, "p_"),
                  record("B", "T", "", {}, false, false, true, "p_")},
                 {}},
        ReadCase{"neither_without_a_known_prefix",
                 "Private Flag As Boolean\n\n",
                 {record("Flag", "Boolean", "", {}, false, false, true, "")},
                 {}},
        ReadCase{
            "name_and_type_with_spaces_and_quotes",
            "Private m_ a \"b\"  As  My Type=' x\n' c\nSub get a \"b\"  As  My Type\n\tReturn m_ a "
            "\"b\" \nEnd Sub\n\n",
            {record(" a \"b\" ", " My Type", "' x", {" c"}, true, false, true)},
            {}},
        ReadCase{
            "a_stray_line_between_properties",
            "Private m_B As T\nPrivate m_A As T\n\nx = 1\n\n",
            {record("A", "T", "", {}, false, false, true),
             record("B", "T", "", {}, false, false, true)},
            {{4, "x = 1", "expected a property's Subs: help lines, \"Sub get\" or an empty line"}}},
        ReadCase{
            "a_declaration_without_subs_before_a_stray_line",
            "Private m_B As T\nPrivate m_A As T\n\nx = 1\n",
            {record("A", "T", "", {}, false, false, true)},
            {{1, "Private m_B As T", "a declaration with no Subs below for its property"},
             {4, "x = 1", "expected a property's Subs: help lines, \"Sub get\" or an empty line"}}},
        // A copy may lose the empty lines at the end of the text, and its last line break.
        ReadCase{"a_lone_declaration_without_its_empty_line",
                 "Private m_Count As Int\r\n",
                 {record("Count", "Int", "", {}, false, false, true)},
                 {}},
        ReadCase{"a_lone_declaration_without_a_line_break",
                 "Private Count As Int=0",
                 {record("Count", "Int", "0", {}, false, false, true, "")},
                 {}},
        ReadCase{"declarations_without_the_last_of_their_empty_lines",
                 "Private m_C As T\nPrivate m_B As T\nPrivate m_A As T\n\n",
                 {record("A", "T", "", {}, false, false, true),
                  record("B", "T", "", {}, false, false, true),
                  record("C", "T", "", {}, false, false, true)},
                 {}},
        ReadCase{"a_getter_last_without_its_empty_line",
                 "Private m_B As T\nPrivate m_a b As T\n'h\nSub geta b As T\n\tReturn m_a b\nEnd "
                 "Sub",
                 {record("a b", "T", "", {"h"}, true, false, true),
                  record("B", "T", "", {}, false, false, true)},
                 {}},
        ReadCase{"subs_without_a_declaration",
                 countSubs,
                 {},
                 {{1, "Sub getCount As Int", "a property's Subs with no declaration above"}}},
        ReadCase{"a_declaration_that_disagrees",
                 "Private m_Other As Int\n" + countSubs,
                 {},
                 {{1, "Private m_Other As Int",
                   "the declaration does not agree with its property's Subs"}}},
        ReadCase{"a_getter_cut_short",
                 "Private m_A As T\nSub getA As T\nEnd Sub\n\n",
                 {record("A", "T", "", {}, false, false, true)},
                 {{2, "Sub getA As T",
                   "expected a property's Subs: help lines, \"Sub get\" or an empty line"},
                  {3, "End Sub",
                   "expected a property's Subs: help lines, \"Sub get\" or an empty line"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Code written by hand: what it gives, and that the records read come back from their own code.
class HandWritten : public testing::TestWithParam<ReadCase>
{
};

TEST_P(HandWritten, GivesTheRecordsAndTheSkippedLines)
{
    const ReadCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text);
    EXPECT_EQ(reading.properties, c.properties);
    EXPECT_EQ(reading.skipped, c.skipped);
    const CodeReading again = readCodeText(codeOf(reading.properties));
    EXPECT_EQ(again.properties, reading.properties);
    EXPECT_TRUE(again.skipped.empty());
}

const std::string otherCode = "not a property's declaration, Sub or help line";
const std::string otherSub = "a Sub that is not a property's getter or setter";

INSTANTIATE_TEST_SUITE_P(
    Shapes, HandWritten,
    testing::Values(
        ReadCase{"keywords_in_any_case_and_spaces_anywhere",
                 "private   m_Count  as  Int = 0 \r\n"
                 "Public SUB GetCount()  AS Int\r\n"
                 "    RETURN m_Count   ' the count\r\n"
                 "end sub\r\n\r\n\r\n"
                 "sub SETCOUNT ( ByVal NewValue As  Int )\r\n"
                 "    IF m_Count <> newvalue THEN\r\n"
                 "\r\n"
                 "        m_Count=NewValue\r\n"
                 "    END IF\r\n"
                 "End  Sub   \r\n",
                 {record("Count", "Int", "0", {}, true, true, true)},
                 {}},
        ReadCase{"declarations_in_list_order_among_other_code",
                 "Sub Class_Globals\n"
                 "\tPrivate m_Name As String\n"
                 "\tDim m_Size As Int = 10 ' pixels\n"
                 "End Sub\n"
                 "\n"
                 "Public Sub Initialize\n"
                 "\tm_Name = \"it's\"\n"
                 "End Sub\n"
                 "\n"
                 "'the name\n"
                 "Sub getName As String\n"
                 "\tReturn m_Name\n"
                 "End Sub\n"
                 "'the name\n"
                 "Sub setName(value As String)\n"
                 "\tm_Name = value\n"
                 "End Sub\n"
                 "Sub getSize As  Int\n"
                 "\tReturn m_Size\n"
                 "End Sub\n",
                 {record("Name", "String", "", {"the name"}, true, true, false),
                  record("Size", "Int", "10", {}, true, false, true)},
                 {{1, "Sub Class_Globals", otherSub},
                  {4, "End Sub", otherCode},
                  {6, "Public Sub Initialize", otherSub},
                  {7, "\tm_Name = \"it's\"", otherCode},
                  {8, "End Sub", otherCode}}},
        ReadCase{
            "setter_before_getter_and_a_field_in_another_case",
            "Private mValue As Double=\"a 'quoted' =\"\n"
            "Sub setValue(v As double)\n\tIf mvalue<>v Then\n\t\tmValue = v\n\tEnd If\nEnd Sub\n"
            "Sub getValue As Double\n\tReturn mValue\nEnd Sub\n",
            {record("Value", "Double", "\"a 'quoted' =\"", {}, true, true, true, "m")},
            {}},
        ReadCase{"generated_code_with_a_line_added",
                 "Private m_B As T\nPrivate m_A As T\n"
                 "Sub getA As T\n\tReturn m_A\nEnd Sub\n\n"
                 "' --- added by hand ---\n\n"
                 "Sub getB As T\n\tReturn m_B\nEnd Sub\n\n",
                 {record("A", "T", "", {}, true, false, true),
                  record("B", "T", "", {}, true, false, true)},
                 {{7, "' --- added by hand ---", "a comment with no property's Sub below it"}}},
        ReadCase{"help_lines_of_a_setter_that_differ",
                 "Private m_X As T\n'gets X\nSub getX As T\n\tReturn m_X\nEnd Sub\n"
                 "'sets X\n'and more\nSub setX(value As T)\n\tm_X = value\nEnd Sub\nx\n",
                 {record("X", "T", "", {"gets X"}, true, true, false)},
                 {{6, "'sets X", "help lines of a setter that differ from its getter's"},
                  {7, "'and more", "help lines of a setter that differ from its getter's"},
                  {11, "x", otherCode}}},
        ReadCase{"a_second_getter_and_a_second_declaration",
                 "Private m_X As T\nPrivate M_x As T\n"
                 "Sub getX As T\n\tReturn m_X\nEnd Sub\n"
                 "Sub getx As T\n\tReturn m_X\nEnd Sub\n",
                 {record("X", "T", "", {}, true, false, true)},
                 {{2, "Private M_x As T", "a second declaration of the same field"},
                  {6, "Sub getx As T", "a second getter or setter for the same property"},
                  {7, "\tReturn m_X", "a second getter or setter for the same property"},
                  {8, "End Sub", "a second getter or setter for the same property"}}},
        ReadCase{
            "unused_undeclared_and_disagreeing",
            "Private m_Unused As T\nPrivate m_Y As Long\n"
            "Sub getY As Int\n\tReturn m_Y\nEnd Sub\n"
            "Sub getZ As T\n\tReturn m_Z\nEnd Sub\n",
            {},
            {{1, "Private m_Unused As T", "a declaration that no getter or setter uses"},
             {2, "Private m_Y As Long", "the declaration does not agree with its property's Subs"},
             {3, "Sub getY As Int", "the declaration does not agree with its property's Subs"},
             {4, "\tReturn m_Y", "the declaration does not agree with its property's Subs"},
             {5, "End Sub", "the declaration does not agree with its property's Subs"},
             {6, "Sub getZ As T", "a getter or setter whose field has no declaration"},
             {7, "\tReturn m_Z", "a getter or setter whose field has no declaration"},
             {8, "End Sub", "a getter or setter whose field has no declaration"}}},
        ReadCase{"a_setter_cut_short_after_its_change_test",
                 "Private m_X As T\nSub setX(value As T)\n\tIf m_X <> value Then\n",
                 {},
                 {{1, "Private m_X As T", "a declaration that no getter or setter uses"},
                  {2, "Sub setX(value As T)", otherSub},
                  {3, "\tIf m_X <> value Then", otherCode}}},
        ReadCase{
            "a_setter_of_another_field_and_a_broken_getter",
            "Private m_A As T\nPrivate m_B As T\n"
            "Sub getA As T\n\tReturn m_A\nEnd Sub\n"
            "Sub setA(value As T)\n\tm_B = value\nEnd Sub\n"
            "Sub getB As T\n\tReturn m_B + 1\nEnd Sub\n",
            {record("A", "T", "", {}, true, false, true)},
            {{2, "Private m_B As T", "a declaration that no getter or setter uses"},
             {6, "Sub setA(value As T)", "a setter that does not agree with its property's getter"},
             {7, "\tm_B = value", "a setter that does not agree with its property's getter"},
             {8, "End Sub", "a setter that does not agree with its property's getter"},
             {9, "Sub getB As T", otherSub},
             {10, "\tReturn m_B + 1", otherCode},
             {11, "End Sub", otherCode}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The characters that separate the parts of a line, for random lists.
const std::vector<std::string> separatorPieces = {
    " ", "\"", "=", "'", "é", "ж", "x", "A", "s", "(", ")", "_", " As ", "(value As ", "\t"};

// Where the text leaves no choice, reading gives the record itself: it has a Sub, so the
// prefix, name and help lines are written out; a setter, or the change test on as the
// reader assumes without one; and a name without the separator of the Sub head it is split
// from.
bool leavesNoChoice(const TProperty& p)
{
    if (!p.ARead && !p.AWrite)
        return false;
    if (!p.AWrite && !p.ATest)
        return false;
    const std::string separator = p.ARead ? " As " : "(value As ";
    return p.Description.find(separator) == std::string::npos;
}

// The text as copied without the empty lines at its end, and without its last line break too.
std::vector<std::string> copiesWithoutTheEnd(std::string code, std::string_view lineBreak)
{
    while (code.ends_with(lineBreak))
        code.resize(code.size() - lineBreak.size());
    return {code.empty() ? code : code + std::string(lineBreak), code};
}

TEST(ReadCodeText, RandomListsComeBack)
{
    const unsigned seed = 20261215;
    RandomPieceLists random(seed, separatorPieces);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<TProperty> list = random.list();
        const std::string code = codeOf(list, round % 2 ? "\r\n" : "\n");
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code);
        ASSERT_TRUE(reading.skipped.empty())
            << reading.skipped.front().number << ": " << reading.skipped.front().reason;
        ASSERT_EQ(codeOf(reading.properties, "\n"), codeOf(list, "\n"));
        ASSERT_EQ(reading.properties.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (leavesNoChoice(list[i])) {
                EXPECT_EQ(reading.properties[i], list[i]) << "record " << i;
            }
        }
        for (const std::string& copy : copiesWithoutTheEnd(code, round % 2 ? "\r\n" : "\n")) {
            const CodeReading again = readCodeText(copy);
            ASSERT_TRUE(again.skipped.empty()) << "copy:\n" << copy;
            ASSERT_EQ(again.properties, reading.properties) << "copy:\n" << copy;
        }
    }
}

} // namespace

// Writes a list as someone might by hand: keywords in any case, spaces and blank lines
// anywhere, declarations in any order, other code between the properties.
class HandWriter : public HandWriting
{
public:
    explicit HandWriter(unsigned seed) : HandWriting(seed) {}

    // Names and prefixes are single words, as hand-written code has them.
    std::vector<TProperty> list()
    {
        static const std::vector<std::string> types = {"Int", "String", "My Type", "List(Of Int)",
                                                       "é"};
        static const std::vector<std::string> defaults = {"", "", "0", "\"it's = here\"", "-1"};
        static const std::vector<std::string> prefixes = {"m_", "p", "", "_"};
        std::vector<TProperty> records(static_cast<std::size_t>(1 + pick(5)));
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool read = pick(2);
            std::string name(1, 'N');
            name += std::to_string(i);
            if (pick(2))
                name += "é_x";
            records[i] = record(name, one(types), one(defaults), {}, read, !read || pick(2), true,
                                one(prefixes));
            records[i].ATest = !records[i].AWrite || pick(2);
            for (int n = pick(3); n > 0; --n)
                records[i].Help.push_back(pick(2) ? " gets it" : "x = 'y'");
        }
        return records;
    }

    std::string code(const std::vector<TProperty>& records)
    {
        std::vector<const TProperty*> order;
        for (const TProperty& p : records)
            order.push_back(&p);
        std::shuffle(order.begin(), order.end(), m_random);
        for (const TProperty* p : order)
            declaration(*p);
        for (const TProperty& p : records) {
            gap();
            const bool setterFirst = p.ARead && p.AWrite && pick(3) == 0;
            if (p.ARead && !setterFirst)
                getter(p);
            gap();
            if (p.AWrite)
                setter(p, p.ARead && pick(2) ? std::vector<std::string>() : p.Help);
            if (setterFirst)
                getter(p);
        }
        return takeText();
    }

private:
    void declaration(const TProperty& p)
    {
        std::string s = spaces(0) + keyword(pick(2) ? "Private" : "Dim") + spaces(1) + field(p) +
                        spaces(1) + keyword("As") + spaces(1) + type(p);
        if (!p.DefaultValue.empty())
            s += spaces(0) + "=" + spaces(0) + p.DefaultValue;
        line(s + spaces(0) + comment());
    }

    void help(const std::vector<std::string>& lines)
    {
        for (const std::string& h : lines)
            line(spaces(0) + "'" + h);
    }

    void end(const std::string& block)
    {
        line(spaces(0) + keyword("End") + spaces(1) + keyword(block) + spaces(0));
    }

    void getter(const TProperty& p)
    {
        help(p.Help);
        line(spaces(0) + (pick(2) ? keyword("Public") + spaces(1) : "") + keyword("Sub") +
             spaces(1) + keyword("get") + p.Description + (pick(2) ? spaces(0) + "()" : "") +
             spaces(1) + keyword("As") + spaces(1) + type(p) + comment());
        gap(false);
        line(spaces(0) + keyword("Return") + spaces(1) + field(p) + comment());
        end("Sub");
    }

    void setter(const TProperty& p, const std::vector<std::string>& helpLines)
    {
        const std::string value = pick(2) ? "value" : "NewValue";
        help(helpLines);
        line(spaces(0) + keyword("Sub") + spaces(1) + keyword("set") + p.Description + spaces(0) +
             "(" + spaces(0) + (pick(2) ? keyword("ByVal") + spaces(1) : "") + keyword(value) +
             spaces(1) + keyword("As") + spaces(1) + type(p) + spaces(0) + ")");
        const std::string assignment =
            spaces(0) + field(p) + spaces(0) + "=" + spaces(0) + keyword(value) + comment();
        if (p.ATest) {
            line(spaces(0) + keyword("If") + spaces(1) + field(p) + spaces(0) + "<>" + spaces(0) +
                 keyword(value) + spaces(1) + keyword("Then") + comment());
            gap(false);
            line(assignment);
            end("If");
        } else {
            line(assignment);
        }
        gap(false);
        end("Sub");
    }

    // Blank lines, and between properties now and then a Sub of other code.
    void gap(bool otherCode = true)
    {
        for (int n = pick(3); n > 0; --n)
            line(pick(2) ? "" : spaces(0));
        if (otherCode && pick(4) == 0) {
            for (const std::string& s : {std::string("Public Sub Initialize"),
                                         std::string("\tm_Count = 0"), std::string("End Sub")})
                other(s);
        }
    }
};

TEST(ReadCodeText, RandomHandWrittenListsComeBack)
{
    const unsigned seed = 20261216;
    for (int round = 0; round < 2000; ++round) {
        HandWriter style(seed + static_cast<unsigned>(round));
        const std::vector<TProperty> list = style.list();
        const std::string code = style.code(list);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code);
        ASSERT_EQ(reading.properties, list);
        std::vector<std::string> skippedTexts;
        for (const SkippedLine& s : reading.skipped)
            skippedTexts.emplace_back(s.text);
        ASSERT_EQ(skippedTexts, style.otherLines());
    }
}
