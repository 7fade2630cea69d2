#include "model/text/foldedprefixes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

struct PrefixCase
{
    const char* name;
    std::vector<std::string_view> prefixes;
    std::string_view field;
    std::vector<std::size_t> lengths;
};

void PrintTo(const PrefixCase& c, std::ostream* os)
{
    *os << c.name;
}

class FoldedPrefixesLengths : public testing::TestWithParam<PrefixCase>
{
};

TEST_P(FoldedPrefixesLengths, AreThoseOfTheTextsTheNameStartsWithInAnyCase)
{
    const PrefixCase& c = GetParam();
    FoldedPrefixes prefixes;
    for (const std::string_view p : c.prefixes)
        prefixes.add(p);
    std::vector<std::size_t> lengths{99}; // what the call finds there goes
    prefixes.lengthsIn(c.field, lengths);
    EXPECT_EQ(lengths, c.lengths);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FoldedPrefixesLengths,
    testing::Values(PrefixCase{"none_given", {}, "m_Count", {}},
                    PrefixCase{"an_empty_text_is_no_prefix", {""}, "m_Count", {}},
                    PrefixCase{"one_that_fits", {"m_"}, "m_Count", {2}},
                    PrefixCase{"in_another_case", {"M_"}, "m_Count", {2}},
                    PrefixCase{"nested_shortest_first", {"mstr", "m", "mS"}, "MSTRName", {1, 2, 4}},
                    PrefixCase{"the_whole_name", {"count"}, "Count", {5}},
                    PrefixCase{"longer_than_the_name", {"m_Counter"}, "m_Count", {}},
                    PrefixCase{"parting_after_a_shared_start", {"m_a", "m_b"}, "m_bValue", {3}},
                    PrefixCase{"the_same_text_twice", {"m_", "M_"}, "m_x", {2}},
                    PrefixCase{"only_ascii_letters_fold", {"\xc3\xa9"}, "\xc3\x89t", {}},
                    PrefixCase{"not_at_the_start", {"Count"}, "m_Count", {}}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return info.param.name; });

} // namespace
