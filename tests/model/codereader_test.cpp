#include "handwriting.h"
#include "model/reading/codereader.h"
#include "model/records/propertylist.h"
#include "model/writing/codetext.h"
#include "tests/model/reportlines.h"
#include "tests/support/randompiecelists.h"
#include "tests/support/recordprinters.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::string codeOf(const std::vector<TProperty>& records, std::string_view lineBreak = "\r\n")
{
    return generateCodeText(listOf(records), defaultCodeStyle(), lineBreak);
}

TEST(ReadCodeText, WorkedExampleComesBack)
{
    const std::vector<TProperty> records = {
        record("Count", "Int", "0", {"gets/sets"}, true, true, true),
        record("Title", "String", "", {"gets/sets", "shown on top"}, true, false, true)};
    const CodeReading reading = readCodeText(codeOf(records));
    EXPECT_EQ(reading.properties, records);
    EXPECT_EQ(reportLines(reading), std::vector<std::string>());
}

struct ReadCase
{
    const char* name;
    std::string text;
    std::vector<TProperty> properties;
    std::vector<std::string> report;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadCases : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadCases, GivesTheRecordsAndTheReport)
{
    const ReadCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text);
    EXPECT_EQ(reading.properties, c.properties);
    EXPECT_EQ(reportLines(reading), c.report);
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
            {},
            {"1: not read: a declaration that does not read as names with their types"}},
        // Its default would be "= New T(_", which carries the line over the next.
        ReadCase{"a_new_object_whose_arguments_end_open_in_a_continuation",
                 "Private e As New s(_",
                 {},
                 {"1: not read: a declaration that does not read as names with their types"}},
        ReadCase{"a_new_object_whose_arguments_are_left_open",
                 "Private e As New s(a",
                 {record("e", "s", "New s(a", {}, false, false, true, "")},
                 {}},
        ReadCase{"a_stray_line_between_properties",
                 "Private m_B As T\nPrivate m_A As T\n\nx = 1\n\n",
                 {record("A", "T", "", {}, false, false, true),
                  record("B", "T", "", {}, false, false, true)},
                 {}},
        ReadCase{"a_declaration_without_subs_before_a_stray_line",
                 "Private m_B As T\nPrivate m_A As T\n\nx = 1\n",
                 {record("A", "T", "", {}, false, false, true),
                  record("B", "T", "", {}, false, false, true)},
                 {}},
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
                 {},
                 {"2: not read: a declaration that does not read as names with their types"}},
        ReadCase{"a_field_declared_twice",
                 "Private m_A As T\nPrivate M_a As T\n",
                 {record("A", "T", "", {}, false, false, true)},
                 {"2: field M_a not read: a second declaration of the same name"}},
        ReadCase{"subs_without_a_declaration",
                 countSubs,
                 {},
                 {"1: property Count left out: its field is not declared in the class"}},
        // A field that no property uses is one of its own, with neither getter nor setter.
        ReadCase{"a_declaration_of_another_field",
                 "Private m_Other As Int\n" + countSubs,
                 {record("Other", "Int", "", {}, false, false, true)},
                 {"2: property Count left out: its field is not declared in the class"}},
        ReadCase{"a_getter_cut_short",
                 "Private m_A As T\nSub getA As T\nEnd Sub\n\n",
                 {},
                 {"2: property A left out: its getter uses no field of the class"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Code written by hand: what it gives, and that the records read come back from their own code.
class HandWritten : public testing::TestWithParam<ReadCase>
{
};

TEST_P(HandWritten, GivesTheRecordsAndTheReport)
{
    const ReadCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text);
    EXPECT_EQ(reading.properties, c.properties);
    EXPECT_EQ(reportLines(reading), c.report);
    const CodeReading again = readCodeText(codeOf(reading.properties));
    EXPECT_EQ(again.properties, reading.properties);
    EXPECT_EQ(reportLines(again), std::vector<std::string>());
}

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
                 {}},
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
                 {}},
        ReadCase{"help_lines_of_a_setter_that_differ",
                 "Private m_X As T\n'gets X\nSub getX As T\n\tReturn m_X\nEnd Sub\n"
                 "'sets X\n'and more\nSub setX(value As T)\n\tm_X = value\nEnd Sub\nx\n",
                 {record("X", "T", "", {"gets X"}, true, true, false)},
                 {}},
        ReadCase{"a_second_getter_and_a_second_declaration",
                 "Private m_X As T\nPrivate M_x As T\n"
                 "Sub getX As T\n\tReturn m_X\nEnd Sub\n"
                 "Sub getx As T\n\tReturn m_X\nEnd Sub\n",
                 {},
                 {"3: property X left out: it has a second getter or setter"}},
        ReadCase{"unused_undeclared_and_disagreeing",
                 "Private m_Unused As T\nPrivate m_Y As Long\n"
                 "Sub getY As Int\n\tReturn m_Y\nEnd Sub\n"
                 "Sub getZ As T\n\tReturn m_Z\nEnd Sub\n",
                 {record("Unused", "T", "", {}, false, false, true)},
                 {"3: property Y left out: its field's type is not its type",
                  "6: property Z left out: its field is not declared in the class"}},
        ReadCase{"a_setter_cut_short_after_its_change_test",
                 "Private m_X As T\nSub setX(value As T)\n\tIf m_X <> value Then\n",
                 {},
                 {"2: property X left out: its setter does more than store the value"}},
        ReadCase{"a_setter_of_another_field_and_a_broken_getter",
                 "Private m_A As T\nPrivate m_B As T\n"
                 "Sub getA As T\n\tReturn m_A\nEnd Sub\n"
                 "Sub setA(value As T)\n\tm_B = value\nEnd Sub\n"
                 "Sub getB As T\n\tReturn m_B + 1\nEnd Sub\n",
                 {},
                 {"3: property A left out: its getter and setter use different fields",
                  "9: property B left out: its getter computes its value"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The characters that separate the parts of a line, for random lists.
const std::vector<std::string> separatorPieces = {
    " ", "\"", "=", "'", "é", "ж", "x", "A", "s", "(", ")", "_", " As ", "(value As ", "\t"};

// The text as copied without the empty lines at its end, and without its last line break too.
std::vector<std::string> copiesWithoutTheEnd(std::string code, std::string_view lineBreak)
{
    while (code.ends_with(lineBreak))
        code.resize(code.size() - lineBreak.size());
    return {code.empty() ? code : code + std::string(lineBreak), code};
}

// Names and types that are not one word, or that hold what the language reads as code (a
// quote, a comment), do not read back as they were. Whatever the reader makes of such a text, the
// records it gives write code that reads back into the same records with nothing to report, also
// from a copy that lost the empty lines at its end; and a list whose texts all happen to read
// back gives its own text again.
TEST(ReadCodeText, RandomListsReadBackIntoTheirRecords)
{
    const unsigned seed = 20261215;
    RandomPieceLists random(seed, separatorPieces);
    std::size_t exact = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::vector<TProperty> list = random.list();
        const std::string_view lineBreak = round % 2 ? "\r\n" : "\n";
        const std::string code = codeOf(list, lineBreak);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code);
        if (codeOf(reading.properties, lineBreak) == code)
            ++exact;
        if (reading.properties.empty())
            continue;
        const std::string written = codeOf(reading.properties, lineBreak);
        for (const std::string& copy : copiesWithoutTheEnd(written, lineBreak)) {
            const CodeReading again = readCodeText(copy);
            ASSERT_EQ(reportLines(again), std::vector<std::string>()) << "copy:\n" << copy;
            ASSERT_EQ(again.properties, reading.properties) << "copy:\n" << copy;
        }
    }
    EXPECT_GT(exact, 0u);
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
        static const std::vector<std::string> types = {"Int", "String", "MyType", "List", "é"};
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
            // Prose: a comment line that is code ("x = 'y'") is no help line.
            for (int n = pick(3); n > 0; --n)
                records[i].Help.push_back(pick(2) ? " gets it" : "x is 'y'");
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
        // The other code is the class's own, counted and not listed.
        ASSERT_EQ(reportLines(reading), std::vector<std::string>());
    }
}
