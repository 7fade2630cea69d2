#include "model/records/propertylist.h"
#include "model/writing/codetext.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

struct CodeCase
{
    const char* name;
    std::vector<TProperty> records;
    std::string expected;
};

// Expected texts are written out in full, CR LF for CR LF.
const CodeCase codeCases[] = {
    {"empty_list_gives_empty_text", {}, ""},
    {"worked_example",
     {record("Count", "Int", "0", {"gets/sets"}, true, true, true),
      record("Title", "String", "", {"gets/sets", "shown on top"}, true, false, true)},
     "Private m_Title As String\r\n"
     "Private m_Count As Int=0\r\n"
     "'gets/sets\r\n"
     "Sub getCount As Int\r\n"
     "\tReturn m_Count\r\n"
     "End Sub\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Sub setCount(value As Int)\r\n"
     "\tIf m_Count<>value Then 'lets see if its changed\r\n"
     "\t\tm_Count = value\r\n"
     "\tEnd If\r\n"
     "End Sub\r\n"
     "'gets/sets\r\n"
     "'shown on top\r\n"
     "Sub getTitle As String\r\n"
     "\tReturn m_Title\r\n"
     "End Sub\r\n"
     "\r\n"},
    {"worked_example_without_change_test",
     {record("Count", "Int", "0", {"gets/sets"}, true, true, false),
      record("Title", "String", "", {"gets/sets", "shown on top"}, true, false, true)},
     "Private m_Title As String\r\n"
     "Private m_Count As Int=0\r\n"
     "'gets/sets\r\n"
     "Sub getCount As Int\r\n"
     "\tReturn m_Count\r\n"
     "End Sub\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Sub setCount(value As Int)\r\n"
     "\tm_Count = value\r\n"
     "End Sub\r\n"
     "'gets/sets\r\n"
     "'shown on top\r\n"
     "Sub getTitle As String\r\n"
     "\tReturn m_Title\r\n"
     "End Sub\r\n"
     "\r\n"},
    {"empty_prefix_drops_it_everywhere_but_sub_heads",
     {record("Count", "Int", "0", {}, true, true, true, "")},
     "Private Count As Int=0\r\n"
     "Sub getCount As Int\r\n"
     "\tReturn Count\r\n"
     "End Sub\r\n"
     "\r\n"
     "Sub setCount(value As Int)\r\n"
     "\tIf Count<>value Then 'lets see if its changed\r\n"
     "\t\tCount = value\r\n"
     "\tEnd If\r\n"
     "End Sub\r\n"},
    // The style has no events: a record that notifies is written as one that does not.
    {"notify_has_no_effect",
     {record("Count", "Int", "", {}, false, true, true, "m_", true),
      record("Name", "String", "", {}, false, true, false, "m_", true)},
     "Private m_Name As String\r\n"
     "Private m_Count As Int\r\n"
     "\r\n"
     "Sub setCount(value As Int)\r\n"
     "\tIf m_Count<>value Then 'lets see if its changed\r\n"
     "\t\tm_Count = value\r\n"
     "\tEnd If\r\n"
     "End Sub\r\n"
     "\r\n"
     "Sub setName(value As String)\r\n"
     "\tm_Name = value\r\n"
     "End Sub\r\n"},
    {"default_of_one_space_is_not_empty",
     {record("X", "String", " ", {}, false, false, false)},
     "Private m_X As String= \r\n"
     "\r\n"},
    {"empty_name_still_gives_both_heads",
     {record("", "type", "", {"gets/sets"}, true, true, true)},
     "Private m_ As type\r\n"
     "'gets/sets\r\n"
     "Sub get As type\r\n"
     "\tReturn m_\r\n"
     "End Sub\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Sub set(value As type)\r\n"
     "\tIf m_<>value Then 'lets see if its changed\r\n"
     "\t\tm_ = value\r\n"
     "\tEnd If\r\n"
     "End Sub\r\n"},
    {"spaces_quotes_and_case_copied_unchanged",
     {record(" my Name ", "List Of \"x\"", "\"Hello, World\"", {" indented", ""}, true, false,
             false, "p ")},
     "Private p  my Name  As List Of \"x\"=\"Hello, World\"\r\n"
     "' indented\r\n"
     "'\r\n"
     "Sub get my Name  As List Of \"x\"\r\n"
     "\tReturn p  my Name \r\n"
     "End Sub\r\n"
     "\r\n"},
    {"three_records_declare_newest_first_and_write_subs_in_order",
     {record("A", "Int", "", {}, true, false, false),
      record("B", "Int", "", {}, false, false, false),
      record("C", "Int", "", {}, false, true, false)},
     "Private m_C As Int\r\n"
     "Private m_B As Int\r\n"
     "Private m_A As Int\r\n"
     "Sub getA As Int\r\n"
     "\tReturn m_A\r\n"
     "End Sub\r\n"
     "\r\n"
     "\r\n"
     "\r\n"
     "Sub setC(value As Int)\r\n"
     "\tm_C = value\r\n"
     "End Sub\r\n"},
    {"utf8_texts_pass_through",
     {record("Gr\xC3\xB6\xC3\x9F"
             "e",
             "\xD7\xA9\xD7\x9D", "\"\xF0\x9F\x98\x80\"", {"\xE2\x86\x92"}, true, false, false)},
     "Private m_Gr\xC3\xB6\xC3\x9F"
     "e As \xD7\xA9\xD7\x9D=\"\xF0\x9F\x98\x80\"\r\n"
     "'\xE2\x86\x92\r\n"
     "Sub getGr\xC3\xB6\xC3\x9F"
     "e As \xD7\xA9\xD7\x9D\r\n"
     "\tReturn m_Gr\xC3\xB6\xC3\x9F"
     "e\r\n"
     "End Sub\r\n"
     "\r\n"},
};

class GenerateCode : public testing::TestWithParam<CodeCase>
{
};

} // namespace

TEST_P(GenerateCode, WritesTheExactText)
{
    EXPECT_EQ(generateCodeText(listOf(GetParam().records), defaultCodeStyle(), "\r\n"),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerateCode, testing::ValuesIn(codeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What one record contributes below its declaration, for each combination of the flags.
struct FlagsCase
{
    bool read, write, test;
    std::string expected;
};

const FlagsCase flagCases[] = {
    {true, true, true,
     "Private m_N As T\r\n'h\r\nSub getN As T\r\n\tReturn m_N\r\nEnd Sub\r\n\r\n"
     "'h\r\nSub setN(value As T)\r\n\tIf m_N<>value Then 'lets see if its changed\r\n"
     "\t\tm_N = value\r\n\tEnd If\r\nEnd Sub\r\n"},
    {true, true, false,
     "Private m_N As T\r\n'h\r\nSub getN As T\r\n\tReturn m_N\r\nEnd Sub\r\n\r\n"
     "'h\r\nSub setN(value As T)\r\n\tm_N = value\r\nEnd Sub\r\n"},
    {true, false, true,
     "Private m_N As T\r\n'h\r\nSub getN As T\r\n\tReturn m_N\r\nEnd Sub\r\n\r\n"},
    {true, false, false,
     "Private m_N As T\r\n'h\r\nSub getN As T\r\n\tReturn m_N\r\nEnd Sub\r\n\r\n"},
    {false, true, true,
     "Private m_N As T\r\n\r\n'h\r\nSub setN(value As T)\r\n"
     "\tIf m_N<>value Then 'lets see if its changed\r\n\t\tm_N = value\r\n\tEnd If\r\nEnd Sub\r\n"},
    {false, true, false,
     "Private m_N As T\r\n\r\n'h\r\nSub setN(value As T)\r\n\tm_N = value\r\nEnd Sub\r\n"},
    {false, false, true, "Private m_N As T\r\n\r\n"},
    {false, false, false, "Private m_N As T\r\n\r\n"},
};

class ReadWriteFlags : public testing::TestWithParam<FlagsCase>
{
};

TEST_P(ReadWriteFlags, ChooseTheSubs)
{
    const FlagsCase& c = GetParam();
    const TProperty p = record("N", "T", "", {"h"}, c.read, c.write, c.test);
    EXPECT_EQ(generateCodeText(listOf({p}), defaultCodeStyle(), "\r\n"), c.expected);
    // Every line but the declaration belongs to the record's Subs.
    const auto lines =
        static_cast<std::size_t>(std::count(c.expected.begin(), c.expected.end(), '\n'));
    EXPECT_EQ(subsLineCount(p), lines - 1);
}

INSTANTIATE_TEST_SUITE_P(Combinations, ReadWriteFlags, testing::ValuesIn(flagCases),
                         [](const auto& info) {
                             const FlagsCase& c = info.param;
                             return std::string(c.read ? "Read" : "NoRead") +
                                    (c.write ? "Write" : "NoWrite") + (c.test ? "Test" : "NoTest");
                         });

TEST(GenerateCodeText, AnyNonEmptyTextEndsWithALineBreak)
{
    for (const bool write : {true, false}) {
        const std::string text = generateCodeText(
            listOf({record("N", "T", "", {}, true, write, true)}), defaultCodeStyle(), "\r\n");
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // Without a setter the text ends on an empty line.
        EXPECT_EQ(text.size() >= 4 && text.substr(text.size() - 4) == "\r\n\r\n", !write);
    }
}

TEST(GenerateCodeText, ReusedStorageHoldsExactlyTheNewText)
{
    std::string text(1000, '#'); // longer than the new text: nothing of it may remain
    generateCodeText(listOf({record("N", "T", "", {}, false, false, false)}), defaultCodeStyle(),
                     text, "\r\n");
    EXPECT_EQ(text, "Private m_N As T\r\n\r\n");
    generateCodeText(TPropertyList{}, defaultCodeStyle(), text, "\r\n");
    EXPECT_EQ(text, "");
}

TEST(GenerateCodeText, TakesTheLineBreakItIsGiven)
{
    const TPropertyList list = listOf({record("N", "T", "1", {}, false, true, false)});
    EXPECT_EQ(generateCodeText(list, defaultCodeStyle(), "\n"),
              "Private m_N As T=1\n\nSub setN(value As T)\n\tm_N = value\nEnd Sub\n");
}
