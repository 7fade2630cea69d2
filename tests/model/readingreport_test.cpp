#include "model/reading/readingreport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// Entries as (line, name) pairs, the order a sort leaves them in.
std::vector<std::pair<std::size_t, std::string>>
linesAndNames(const std::vector<ReportEntry>& entries)
{
    std::vector<std::pair<std::size_t, std::string>> out;
    for (const ReportEntry& e : entries)
        out.emplace_back(e.line, e.name);
    return out;
}

TEST(ReportSortByLine, OrdersByLineAndKeepsTheOrderOfEntriesOfOneLine)
{
    struct Case
    {
        std::vector<std::pair<std::size_t, std::string>> in;
        std::vector<std::pair<std::size_t, std::string>> out;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{3, "a"}, {3, "b"}, {5, "c"}}, {{3, "a"}, {3, "b"}, {5, "c"}}},
        {{{5, "c"}, {3, "b"}, {3, "a"}, {0, "whole"}},
         {{0, "whole"}, {3, "b"}, {3, "a"}, {5, "c"}}},
        {{{2, "x"}, {7, "late"}, {2, "y"}, {1, "first"}, {2, "z"}},
         {{1, "first"}, {2, "x"}, {2, "y"}, {2, "z"}, {7, "late"}}},
    };
    for (const Case& c : cases) {
        std::vector<ReportEntry> entries;
        for (const auto& [line, name] : c.in)
            entries.push_back({line, ReportKind::NotRead, name, {}, 0});
        sortByLine(entries);
        EXPECT_EQ(linesAndNames(entries), c.out);
    }
}

} // namespace
