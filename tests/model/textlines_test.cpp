#include "model/text/textlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase
{
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

const std::string longLine(100'000, 'x');

const SplitCase splitCases[] = {
    {"empty text has no lines", "", {}},
    {"text without a break is one line", "gets/sets", {"gets/sets"}},
    {"one break at the end adds no line", "gets/sets\r\n", {"gets/sets"}},
    {"two breaks at the end add one empty line", "a\r\n\r\n", {"a", ""}},
    {"a break alone is one empty line", "\r\n", {""}},
    {"empty lines in the middle are kept", "a\r\n\r\nb", {"a", "", "b"}},
    {"a lone LF is not a break", "a\nb\r\n", {"a\nb"}},
    {"a lone CR is not a break", "a\rb", {"a\rb"}},
    {"LF CR is not a break", "a\n\rb", {"a\n\rb"}},
    {"a long line is kept whole", longLine + "\r\nend", {longLine, "end"}},
    {"UTF-8 passes through",
     "\xC3\xA9t\xC3\xA9\r\n\xF0\x9F\x98\x80",
     {"\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80"}},
};

class SplitLines : public testing::TestWithParam<SplitCase>
{
};

} // namespace

TEST_P(SplitLines, SplitsAtCrLfOnly)
{
    EXPECT_EQ(splitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitLines, testing::ValuesIn(splitCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});
