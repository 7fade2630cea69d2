#include "codereader.h"
#include "codetext.h"
#include "propertylist.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TProperty record(std::string name, std::string type, std::string defaultValue,
                 std::vector<std::string> help, bool read, bool write, bool test,
                 std::string prefix = "m_")
{
    return TProperty{std::move(name), std::move(defaultValue), std::move(help), std::move(type),
                     read, write, test, std::move(prefix)};
}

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
        ReadCase{"line_feeds_alone", "Private m_Count As Int\n" + countSubs,
                 {record("Count", "Int", "", {}, true, true, false)}, {}},
        ReadCase{"mixed_line_ends",
                 "Private m_Count As Int\r\nSub getCount As Int\n\tReturn m_Count\r\nEnd Sub\n\r\n",
                 {record("Count", "Int", "", {}, true, false, true)}, {}},
        ReadCase{"setter_only_with_test",
                 "Private p_X As T=\"a=b\"\n\n'h\nSub setX(value As T)\n\tIf p_X<>value Then 'lets see "
                 "if its changed\n\t\tp_X = value\n\tEnd If\nEnd Sub\n",
                 {record("X", "T", "\"a=b\"", {"h"}, false, true, true, "p_")}, {}},
        ReadCase{"neither_takes_m_prefix_and_the_first_equals",
                 "Private m_Flag As A=B=C\n\n", {record("Flag", "A", "B=C", {}, false, false, true)}, {}},
        ReadCase{"neither_takes_the_previous_prefix",
                 "Private p_B As T\nPrivate p_A As T\nSub getA As T\n\tReturn p_A\nEnd Sub\n\n\n",
                 {record("A", "T", "", {}, true, false, true, "p_"),
                  record("B", "T", "", {}, false, false, true, "p_")},
                 {}},
        ReadCase{"neither_without_a_known_prefix",
                 "Private Flag As Boolean\n\n", {record("Flag", "Boolean", "", {}, false, false, true, "")}, {}},
        ReadCase{"name_and_type_with_spaces_and_quotes",
                 "Private m_ a \"b\"  As  My Type=' x\n' c\nSub get a \"b\"  As  My Type\n\tReturn m_ a "
                 "\"b\" \nEnd Sub\n\n",
                 {record(" a \"b\" ", " My Type", "' x", {" c"}, true, false, true)}, {}},
        ReadCase{"a_stray_line_between_properties",
                 "Private m_B As T\nPrivate m_A As T\n\nx = 1\n\n",
                 {record("A", "T", "", {}, false, false, true), record("B", "T", "", {}, false, false, true)},
                 {{4, "x = 1", "expected a property's Subs: help lines, \"Sub get\" or an empty line"}}},
        ReadCase{"a_declaration_without_subs",
                 "Private m_B As T\nPrivate m_A As T\n\n",
                 {record("A", "T", "", {}, false, false, true)},
                 {{1, "Private m_B As T", "a declaration with no Subs below for its property"}}},
        ReadCase{"subs_without_a_declaration", countSubs,
                 {},
                 {{1, "Sub getCount As Int", "a property's Subs with no declaration above"}}},
        ReadCase{"a_declaration_that_disagrees",
                 "Private m_Other As Int\n" + countSubs,
                 {},
                 {{1, "Private m_Other As Int", "the declaration does not agree with its property's Subs"}}},
        ReadCase{"a_getter_cut_short",
                 "Private m_A As T\nSub getA As T\nEnd Sub\n\n",
                 {record("A", "T", "", {}, false, false, true)},
                 {{2, "Sub getA As T", "expected a property's Subs: help lines, \"Sub get\" or an empty line"},
                  {3, "End Sub", "expected a property's Subs: help lines, \"Sub get\" or an empty line"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Random lists from an alphabet of the characters that separate the parts of a line.
class RandomLists
{
public:
    explicit RandomLists(unsigned seed) : m_random(seed) {}

    std::string text()
    {
        static const std::vector<std::string> pieces = {
            " ", "\"", "=", "'", "é", "ж", "x", "A", "s", "(", ")", "_", " As ", "(value As ", "\t"};
        std::string s;
        for (int n = pick(6); n > 0; --n)
            s += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
        return s;
    }

    std::vector<TProperty> list()
    {
        std::vector<TProperty> records(static_cast<std::size_t>(pick(6)));
        for (TProperty& p : records) {
            p = record(text(), text(), pick(3) ? text() : std::string(), {}, pick(2), pick(2), pick(2), text());
            for (int n = pick(3); n > 0; --n)
                p.Help.push_back(text());
        }
        return records;
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }

    std::mt19937 m_random;
};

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

TEST(ReadCodeText, RandomListsComeBack)
{
    const unsigned seed = 20261215;
    RandomLists random(seed);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<TProperty> list = random.list();
        const std::string code = codeOf(list, round % 2 ? "\r\n" : "\n");
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", code:\n" + code);
        const CodeReading reading = readCodeText(code);
        ASSERT_TRUE(reading.skipped.empty()) << reading.skipped.front().number << ": "
                                             << reading.skipped.front().reason;
        ASSERT_EQ(codeOf(reading.properties, "\n"), codeOf(list, "\n"));
        ASSERT_EQ(reading.properties.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (leavesNoChoice(list[i])) {
                EXPECT_EQ(reading.properties[i], list[i]) << "record " << i;
            }
        }
    }
}

} // namespace
