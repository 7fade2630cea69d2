// The reading's units below the module: Windows-1252 text, comment lines that are help or code,
// and the header that tells a saved module's style.

#include "model/reading/headerstyle.h"
#include "model/reading/helplines.h"
#include "model/text/windows1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Utf8Case
{
    const char* name;
    std::string bytes;
    bool utf8;
};

class Utf8Check : public testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Check, TellsUtf8FromOtherBytes)
{
    EXPECT_EQ(isUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Check,
    testing::Values(Utf8Case{"empty", "", true}, Utf8Case{"ascii", "Private m_A As Long\r\n", true},
                    Utf8Case{"two_bytes",
                             "Gr\xC3\xB6\xC3\x9F"
                             "e",
                             true},
                    Utf8Case{"three_bytes", "\xE2\x82\xAC 5", true},
                    Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", true},
                    // Past eight bytes of ASCII, where whole words are looked at at once.
                    Utf8Case{"after_a_word_of_ascii", "abcdefghij\xC3\xA9", true},
                    Utf8Case{"windows_1252_letter",
                             "Gr\xF6\xDF"
                             "e",
                             false},
                    Utf8Case{"windows_1252_after_a_word", "abcdefgh\xE9t\xE9", false},
                    Utf8Case{"lone_continuation", "\x80", false},
                    Utf8Case{"cut_short", "\xE2\x82", false},
                    Utf8Case{"overlong", "\xC0\xAF", false},
                    Utf8Case{"surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"beyond_the_last_character", "\xF4\x90\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252, EveryByteIsACharacter)
{
    // ASCII as it is; Latin-1's range as Latin-1; 0x80 to 0x9F as the code page has them, the
    // five it leaves undefined as the control characters of their numbers.
    EXPECT_EQ(utf8FromWindows1252("Caf\xE9 \x80 5"), "Caf\xC3\xA9 \xE2\x82\xAC 5");
    EXPECT_EQ(utf8FromWindows1252("\x93quoted\x94 \x85"),
              "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA6");
    EXPECT_EQ(utf8FromWindows1252("\x81\x8D\x8F\x90\x9D"),
              "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    EXPECT_EQ(utf8FromWindows1252("\xFF\xA0"), "\xC3\xBF\xC2\xA0");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_TRUE(isUtf8(utf8FromWindows1252(all)));
}

struct CodeCase
{
    const char* name;
    const char* text;
    bool code;
};

class CommentedOutCode : public testing::TestWithParam<CodeCase>
{
};

TEST_P(CommentedOutCode, TellsCodeFromProse)
{
    EXPECT_EQ(isCommentedOutCode(GetParam().text), GetParam().code) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommentedOutCode,
    testing::Values(
        CodeCase{"declaration", "Private m_Old As Long", true},
        CodeCase{"declaration_with_a_default", "Dim a As String = \"x\"", true},
        CodeCase{"declarations_of_a_list", "Private a, b As Long", true},
        CodeCase{"constant", "Const Max As Integer = 5", true},
        CodeCase{"procedure_head", "Public Sub Refresh()", true},
        CodeCase{"property_head", "Property Get Count() As Long", true},
        CodeCase{"assignment", "m_Overdraft = 500", true},
        CodeCase{"assignment_with_a_trailing_comment", "mHireDate = Date   ' the old default",
                 true},
        CodeCase{"gambas_assignment", "$fOverdraft = 500", true},
        CodeCase{"set", "Set m_Items = New Collection", true},
        CodeCase{"member_assignment", "m_Lines(3).Amount = 0", true},
        CodeCase{"member_call", "Debug.Print value", true},
        CodeCase{"member_call_with_brackets", "m_Items.Add(value)", true},
        CodeCase{"end_of_a_block", "End Sub", true}, CodeCase{"exit", "Exit Property", true},
        CodeCase{"next", "Next i", true}, CodeCase{"if_then", "If m_A <> value Then", true},
        CodeCase{"call", "Call Refresh", true}, CodeCase{"option", "Option Explicit", true},
        CodeCase{"prose", "The balance, in euros.", false},
        CodeCase{"prose_starting_with_set", "Set to zero to turn the overdraft off.", false},
        CodeCase{"prose_starting_with_end", "End of the list, or Nothing.", false},
        CodeCase{"prose_starting_with_next", "Next comes the total.", false},
        CodeCase{"prose_starting_with_if", "If empty, the default is used.", false},
        CodeCase{"prose_starting_with_public", "Public for the report's sake.", false},
        CodeCase{"prose_with_an_abbreviation", "e.g. a count", false},
        CodeCase{"a_word_alone", "Count", false}, CodeCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HelpCase
{
    const char* name;
    CodeStyleId style;
    std::string block;
    std::vector<std::string> help;
};

class HelpLines : public testing::TestWithParam<HelpCase>
{
};

TEST_P(HelpLines, AreTheCommentsWithoutTheirMarks)
{
    const HelpCase& c = GetParam();
    EXPECT_EQ(helpLines(c.block, codeStyle(c.style)), c.help);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, HelpLines,
    testing::Values(
        HelpCase{"vba_keeps_what_follows_the_mark",
                 CodeStyleId::Vba,
                 "' one\r\n'two\r\n",
                 {" one", "two"}},
        HelpCase{"gambas_help_mark",
                 CodeStyleId::Gambas,
                 "'' one\n''\n' plain\n",
                 {"one", "", " plain"}},
        HelpCase{"rem", CodeStyleId::Vba, "Rem the count\r\n", {"the count"}},
        HelpCase{"indented", CodeStyleId::SubGetSet, "\t'inside\n", {"inside"}},
        HelpCase{"code_left_out",
                 CodeStyleId::Vba,
                 "' How far it may go.\r\n'm_Overdraft = 500\r\n' Set to zero to stop it.\r\n",
                 {" How far it may go.", " Set to zero to stop it."}},
        HelpCase{
            "every_line_break", CodeStyleId::SubGetSet, "'a\r'b\xE2\x80\xA8'c\n", {"a", "b", "c"}},
        // VBA goes on with a comment that ends in " _" on the next line, its next help line.
        HelpCase{"continued_comment", CodeStyleId::Vba, "' one _\r\n  two\r\n", {" one", "two"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpLines, GiveTheCodeLinesWhenAsked)
{
    EXPECT_EQ(helpLines("'x = 'y'\n'End Sub\n", codeStyle(CodeStyleId::SubGetSet), true),
              (std::vector<std::string>{"x = 'y'", "End Sub"}));
    EXPECT_EQ(helpLines("'x = 'y'\n'End Sub\n", codeStyle(CodeStyleId::SubGetSet)),
              std::vector<std::string>());
}

struct HeaderCase
{
    const char* name;
    std::string text;
    std::optional<CodeStyleId> style;
};

class HeaderStyle : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(HeaderStyle, TellsTheStyleOfASavedModule)
{
    EXPECT_EQ(headerStyle(GetParam().text), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HeaderStyle,
    testing::Values(
        HeaderCase{"exported_vba_class", "VERSION 1.0 CLASS\r\nBEGIN\r\n", CodeStyleId::Vba},
        HeaderCase{"vba_name_first", "Attribute VB_Name = \"Invoice\"\r\n", CodeStyleId::Vba},
        HeaderCase{"any_case_after_blank_lines", "\r\n  \r\nversion 1.0 class\r\n",
                   CodeStyleId::Vba},
        HeaderCase{"gambas_class", "' Gambas class file\n\nProperty A As Long\n",
                   CodeStyleId::Gambas},
        HeaderCase{"gambas_module", "' Gambas module file\n", CodeStyleId::Gambas},
        HeaderCase{"byte_order_mark", "\xEF\xBB\xBF' Gambas class file\n", CodeStyleId::Gambas},
        HeaderCase{"other_attribute", "Attribute VB_Exposed = False\r\n", std::nullopt},
        HeaderCase{"code", "Private m_A As Long\r\nVERSION 1.0 CLASS\r\n", std::nullopt},
        HeaderCase{"another_comment", "' Gambas classes are nice\n", std::nullopt},
        HeaderCase{"empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
