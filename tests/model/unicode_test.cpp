// The letters and the case folding of the Unicode tables.

#include "model/text/unicode.h"
#include "model/text/utf8.h"

#include <gtest/gtest.h>

namespace {

struct CharacterCase
{
    const char* label;
    char32_t c;
    bool letter;
    char32_t folded;
};

const CharacterCase characterCases[] = {
    {"AsciiCapital", U'Q', true, U'q'},
    {"AsciiSmall", U'q', true, U'q'},
    {"AsciiDigit", U'7', false, U'7'},
    {"Underscore", U'_', false, U'_'},
    {"FeminineOrdinal", U'\u00AA', true, U'\u00AA'},
    {"MultiplicationSign", U'\u00D7', false, U'\u00D7'},
    {"EAcute", U'\u00C9', true, U'\u00E9'},
    {"SharpS", U'\u00DF', true, U'\u00DF'},
    // Latin Extended-A alternates capital and small letters.
    {"AMacron", U'\u0100', true, U'\u0101'},
    {"ZCaron", U'\u017D', true, U'\u017E'},
    {"zCaron", U'\u017E', true, U'\u017E'},
    // A capital whose full folding is two characters folds simply, to one.
    {"CapitalSharpS", U'\u1E9E', true, U'\u00DF'},
    {"CapitalIWithDot", U'\u0130', true, U'\u0130'},
    {"FinalSigma", U'\u03C2', true, U'\u03C3'},
    {"CyrillicCapitalYa", U'\u042F', true, U'\u044F'},
    {"CjkIdeograph", U'\u540D', true, U'\u540D'},
    {"HangulSyllable", U'\uAC00', true, U'\uAC00'},
    {"ArabicIndicDigit", U'\u0661', false, U'\u0661'},
    {"CombiningAcute", U'\u0301', false, U'\u0301'},
    {"NoBreakSpace", U'\u00A0', false, U'\u00A0'},
    {"Emoji", U'\U0001F600', false, U'\U0001F600'},
    {"DeseretCapital", U'\U00010400', true, U'\U00010428'},
    {"LastCodePoint", U'\U0010FFFF', false, U'\U0010FFFF'},
};

class Characters : public testing::TestWithParam<CharacterCase>
{
};

TEST_P(Characters, AreLettersAndFoldAsUnicodeSays)
{
    EXPECT_EQ(unicode::isLetter(GetParam().c), GetParam().letter);
    EXPECT_EQ(unicode::folded(GetParam().c), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(Cases, Characters, testing::ValuesIn(characterCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct Utf8Case
{
    const char* label;
    std::string_view text;
    char32_t value; // when it is UTF-8
    std::size_t bytes;
};

const Utf8Case utf8Cases[] = {
    {"Ascii", "A", U'A', 1},
    {"TwoBytes", "\xC3\xA9", U'\u00E9', 2},
    {"ThreeBytes", "\xE5\x90\x8D", U'\u540D', 3},
    {"FourBytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
    {"LoneContinuation", "\x80", 0, 0},
    {"OverlongSlash", "\xC0\xAF", 0, 0},
    {"OverlongThreeBytes", "\xE0\x80\xAF", 0, 0},
    {"Surrogate", "\xED\xA0\x80", 0, 0},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", 0, 0},
    {"CutShort", "\xE5\x90", 0, 0},
    {"ContinuationMissing", "\xC3\x41", 0, 0},
};

class Utf8Characters : public testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Characters, AreReadInTheirShortestFormOnly)
{
    const std::optional<utf8::Character> c = utf8::characterAt(GetParam().text, 0);
    if (GetParam().bytes == 0) {
        EXPECT_FALSE(c.has_value());
        return;
    }
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->value, GetParam().value);
    EXPECT_EQ(c->bytes, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Characters, testing::ValuesIn(utf8Cases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
