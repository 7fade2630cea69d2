#include "model/reading/dateliteral.h"
#include "model/reading/lexer.h"
#include "model/styles/lexicons.h"
#include "model/text/codelines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace std::literals;

namespace {

enum class Style { Sub, Vba, Gambas };

const Lexicon& lexiconOf(Style style)
{
    switch (style) {
    case Style::Vba:
        return codestyles::vbaLexicon;
    case Style::Gambas:
        return codestyles::gambasLexicon;
    case Style::Sub:
        break;
    }
    return codestyles::subLexicon;
}

constexpr TokenKind Sp = TokenKind::Space;
constexpr TokenKind LB = TokenKind::LineBreak;
constexpr TokenKind Cont = TokenKind::Continuation;
constexpr TokenKind Com = TokenKind::Comment;
constexpr TokenKind W = TokenKind::Word;
constexpr TokenKind N = TokenKind::Number;
constexpr TokenKind S = TokenKind::String;
constexpr TokenKind D = TokenKind::Date;
constexpr TokenKind Dir = TokenKind::Directive;
constexpr TokenKind Col = TokenKind::Colon;
constexpr TokenKind P = TokenKind::Punctuation;
constexpr TokenKind U = TokenKind::Unknown;

enum Flag { Plain, Kw, Open };

struct Expected
{
    TokenKind kind;
    std::string_view text;
    std::size_t line = 1;
    Flag flag = Plain;
};

std::string_view kindName(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Space:
        return "Space";
    case TokenKind::LineBreak:
        return "LineBreak";
    case TokenKind::Continuation:
        return "Continuation";
    case TokenKind::Comment:
        return "Comment";
    case TokenKind::Word:
        return "Word";
    case TokenKind::Number:
        return "Number";
    case TokenKind::String:
        return "String";
    case TokenKind::Date:
        return "Date";
    case TokenKind::Directive:
        return "Directive";
    case TokenKind::Colon:
        return "Colon";
    case TokenKind::Punctuation:
        return "Punctuation";
    case TokenKind::Unknown:
        return "Unknown";
    }
    return "?";
}

// A token as one line of text, its bytes shown so that breaks and stray bytes can be read.
std::string shown(TokenKind kind, std::string_view text, std::size_t line, bool keyword,
                  bool unterminated)
{
    std::string s = std::string(kindName(kind)) + " [";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            s += "\\r";
        else if (c == '\n')
            s += "\\n";
        else if (byte < 0x20 || byte >= 0x7F) {
            static constexpr char hex[] = "0123456789ABCDEF";
            s += "\\x";
            s += hex[byte >> 4];
            s += hex[byte & 15];
        } else
            s += c;
    }
    s += "] line " + std::to_string(line);
    if (keyword)
        s += " keyword";
    if (unterminated)
        s += " unterminated";
    return s + "\n";
}

std::string shown(const std::vector<Expected>& tokens)
{
    std::string s;
    for (const Expected& t : tokens)
        s += shown(t.kind, t.text, t.line, t.flag == Kw, t.flag == Open);
    return s;
}

std::string shown(const std::vector<Token>& tokens, std::string_view text)
{
    std::string s;
    for (const Token& t : tokens)
        s += shown(t.kind, t.text(text), t.line, t.keyword, t.unterminated);
    return s;
}

struct LexCase
{
    const char* name;
    Style style;
    std::string_view text;
    std::vector<Expected> tokens;
};

void PrintTo(const LexCase& c, std::ostream* os)
{
    *os << c.name;
}

class LexRows : public testing::TestWithParam<LexCase>
{
};

TEST_P(LexRows, GiveTheExactTokens)
{
    const LexCase& c = GetParam();
    EXPECT_EQ(shown(lex(c.text, lexiconOf(c.style)), c.text), shown(c.tokens));
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, LexRows,
    testing::Values(
        LexCase{"empty_text", Style::Sub, "", {}},
        LexCase{"spaces_and_tabs_are_one_token", Style::Sub, " \t \t", {{Sp, " \t \t"}}},
        LexCase{"keywords_in_any_case",
                Style::Sub,
                "PRIVATE count As int",
                {{W, "PRIVATE", 1, Kw},
                 {Sp, " "},
                 {W, "count"},
                 {Sp, " "},
                 {W, "As", 1, Kw},
                 {Sp, " "},
                 {W, "int"}}},
        LexCase{"names_hold_digits_and_underscores",
                Style::Sub,
                "m_Count2 _x",
                {{W, "m_Count2"}, {Sp, " "}, {W, "_x"}}},
        LexCase{"letters_beyond_ascii_are_part_of_names",
                Style::Sub,
                "Größe=1",
                {{W, "Größe"}, {P, "="}, {N, "1"}}},
        LexCase{"invalid_utf8_bytes_are_unknown_one_byte_each",
                Style::Sub,
                "a\xFF\xC3"
                "b\xC0\x80\xED\xA0\x80",
                {{W, "a"},
                 {U, "\xFF"},
                 {U, "\xC3"},
                 {W, "b"},
                 {U, "\xC0"},
                 {U, "\x80"},
                 {U, "\xED"},
                 {U, "\xA0"},
                 {U, "\x80"}}},
        LexCase{"a_character_cut_by_the_text_end_is_unknown_bytes",
                Style::Sub,
                "x\xE2\x82",
                {{W, "x"}, {U, "\xE2"}, {U, "\x82"}}},
        LexCase{"control_characters_and_unused_marks_are_unknown",
                Style::Sub,
                "a\0\x01\x7F`~|"sv,
                {{W, "a"}, {U, "\0"sv}, {U, "\x01"}, {U, "\x7F"}, {U, "`"}, {U, "~"}, {U, "|"}}},
        LexCase{"a_byte_order_mark_is_space",
                Style::Vba,
                "\xEF\xBB\xBFOption Explicit",
                {{Sp, "\xEF\xBB\xBF"}, {W, "Option", 1, Kw}, {Sp, " "}, {W, "Explicit"}}},

        // Line breaks and their lines.
        LexCase{"each_line_break_counts_one_line",
                Style::Sub,
                "a\r\nb\nc\rd\xE2\x80\xA8"
                "e\xE2\x80\xA9"
                "f",
                {{W, "a", 1},
                 {LB, "\r\n", 1},
                 {W, "b", 2},
                 {LB, "\n", 2},
                 {W, "c", 3},
                 {LB, "\r", 3},
                 {W, "d", 4},
                 {LB, "\xE2\x80\xA8", 4},
                 {W, "e", 5},
                 {LB, "\xE2\x80\xA9", 5},
                 {W, "f", 6}}},
        LexCase{"cr_before_cr_lf_and_lf_before_cr_are_two_breaks",
                Style::Sub,
                "a\r\r\nb\n\rc",
                {{W, "a", 1},
                 {LB, "\r", 1},
                 {LB, "\r\n", 2},
                 {W, "b", 3},
                 {LB, "\n", 3},
                 {LB, "\r", 4},
                 {W, "c", 5}}},
        LexCase{"other_e2_characters_are_name_characters",
                Style::Sub,
                "a\xE2\x80\xAA"
                "b",
                {{W, "a\xE2\x80\xAA"
                     "b"}}},

        // Strings.
        LexCase{"string_with_doubled_quotes",
                Style::Vba,
                "x = \"say \"\"hi\"\"\"",
                {{W, "x"}, {Sp, " "}, {P, "="}, {Sp, " "}, {S, "\"say \"\"hi\"\"\""}}},
        LexCase{"unterminated_string_ends_at_the_line_break",
                Style::Vba,
                "s = \"open ' not a comment\r\nx",
                {{W, "s"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {S, "\"open ' not a comment", 1, Open},
                 {LB, "\r\n"},
                 {W, "x", 2}}},
        LexCase{"unterminated_string_ends_at_the_text_end",
                Style::Sub,
                "\"abc \"\"",
                {{S, "\"abc \"\"", 1, Open}}},
        LexCase{"backslash_is_a_character_of_vba_strings",
                Style::Vba,
                "\"a\\\" & \"b\"",
                {{S, "\"a\\\""}, {Sp, " "}, {P, "&"}, {Sp, " "}, {S, "\"b\""}}},
        LexCase{"gambas_backslash_escapes",
                Style::Gambas,
                "\"a\\\"b\\\\\" & \"c\"",
                {{S, "\"a\\\"b\\\\\""}, {Sp, " "}, {P, "&"}, {Sp, " "}, {S, "\"c\""}}},
        LexCase{"gambas_doubled_quote_is_two_strings",
                Style::Gambas,
                "\"a\"\"b\"",
                {{S, "\"a\""}, {S, "\"b\""}}},
        LexCase{"gambas_backslash_before_a_line_break_leaves_the_string_open",
                Style::Gambas,
                "\"a\\\nb",
                {{S, "\"a\\", 1, Open}, {LB, "\n"}, {W, "b", 2}}},

        // Numbers.
        LexCase{"vba_numbers",
                Style::Vba,
                "12 1.5 .5 1E-3 1.5D2 1e+5",
                {{N, "12"},
                 {Sp, " "},
                 {N, "1.5"},
                 {Sp, " "},
                 {N, ".5"},
                 {Sp, " "},
                 {N, "1E-3"},
                 {Sp, " "},
                 {N, "1.5D2"},
                 {Sp, " "},
                 {N, "1e+5"}}},
        LexCase{"vba_number_type_marks",
                Style::Vba,
                "1& 2! 3@ 4% 2.5#",
                {{N, "1&"},
                 {Sp, " "},
                 {N, "2!"},
                 {Sp, " "},
                 {N, "3@"},
                 {Sp, " "},
                 {N, "4%"},
                 {Sp, " "},
                 {N, "2.5#"}}},
        LexCase{"an_exponent_needs_digits",
                Style::Vba,
                "1Else 2E+x",
                {{N, "1"}, {W, "Else", 1, Kw}, {Sp, " "}, {N, "2"}, {W, "E"}, {P, "+"}, {W, "x"}}},
        LexCase{"a_dot_without_a_digit_after_it_is_not_the_numbers",
                Style::Vba,
                "a(1).b",
                {{W, "a"}, {P, "("}, {N, "1"}, {P, ")"}, {P, "."}, {W, "b"}}},
        LexCase{"vba_radix_numbers",
                Style::Vba,
                "&HFF &hff& &O17 &O8 &X1 &FF",
                {{N, "&HFF"},
                 {Sp, " "},
                 {N, "&hff&"},
                 {Sp, " "},
                 {N, "&O17"},
                 {Sp, " "},
                 {P, "&"},
                 {W, "O8"},
                 {Sp, " "},
                 {P, "&"},
                 {W, "X1"},
                 {Sp, " "},
                 {P, "&"},
                 {W, "FF"}}},
        LexCase{"gambas_radix_numbers_and_bare_hexadecimal",
                Style::Gambas,
                "&HFF &X101 &O17 &FF &B1 &Z",
                {{N, "&HFF"},
                 {Sp, " "},
                 {N, "&X101"},
                 {Sp, " "},
                 {N, "&O17"},
                 {Sp, " "},
                 {N, "&FF"},
                 {Sp, " "},
                 {N, "&B1"},
                 {Sp, " "},
                 {P, "&"},
                 {W, "Z"}}},
        LexCase{"gambas_takes_no_d_exponent_and_no_leading_dot",
                Style::Gambas,
                "1.5D2 .5",
                {{N, "1.5"}, {W, "D2"}, {Sp, " "}, {P, "."}, {N, "5"}}},

        // Names with marks.
        LexCase{"vba_type_marks_end_names",
                Style::Vba,
                "Left$(s) + Count% + String$",
                {{W, "Left$"},
                 {P, "("},
                 {W, "s"},
                 {P, ")"},
                 {Sp, " "},
                 {P, "+"},
                 {Sp, " "},
                 {W, "Count%"},
                 {Sp, " "},
                 {P, "+"},
                 {Sp, " "},
                 {W, "String$"}}},
        LexCase{"a_mark_before_a_name_is_an_operator",
                Style::Vba,
                "rs!Field & a&b",
                {{W, "rs"},
                 {P, "!"},
                 {W, "Field"},
                 {Sp, " "},
                 {P, "&"},
                 {Sp, " "},
                 {W, "a"},
                 {P, "&"},
                 {W, "b"}}},
        LexCase{"vba_dollar_before_a_name_is_punctuation", Style::Vba, "$x", {{P, "$"}, {W, "x"}}},
        LexCase{"gambas_names_start_with_dollar_and_hold_dollar_and_question_marks",
                Style::Gambas,
                "$count Left$ Null? a$b $",
                {{W, "$count"},
                 {Sp, " "},
                 {W, "Left$"},
                 {Sp, " "},
                 {W, "Null?"},
                 {Sp, " "},
                 {W, "a$b"},
                 {Sp, " "},
                 {P, "$"}}},
        LexCase{"vba_bracketed_names_are_never_keywords",
                Style::Vba,
                "[Some Name] = [If]",
                {{W, "[Some Name]"}, {Sp, " "}, {P, "="}, {Sp, " "}, {W, "[If]"}}},
        LexCase{"vba_unterminated_bracket_name_ends_at_the_line_break",
                Style::Vba,
                "[a b\r\nx",
                {{W, "[a b", 1, Open}, {LB, "\r\n"}, {W, "x", 2}}},
        LexCase{"empty_brackets_are_punctuation",
                Style::Vba,
                "[] [",
                {{P, "["}, {P, "]"}, {Sp, " "}, {P, "["}}},
        LexCase{"gambas_brackets_are_punctuation",
                Style::Gambas,
                "a[x]",
                {{W, "a"}, {P, "["}, {W, "x"}, {P, "]"}}},
        LexCase{"gambas_braced_names_are_never_keywords",
                Style::Gambas,
                "{Left} = {If}",
                {{W, "{Left}"}, {Sp, " "}, {P, "="}, {Sp, " "}, {W, "{If}"}}},
        LexCase{"vba_braces_are_punctuation", Style::Vba, "{x}", {{P, "{"}, {W, "x"}, {P, "}"}}},

        // Comments.
        LexCase{"quote_comment_to_the_line_end",
                Style::Sub,
                "x = 1 ' a \"b\" 'c\r\ny",
                {{W, "x"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {N, "1"},
                 {Sp, " "},
                 {Com, "' a \"b\" 'c"},
                 {LB, "\r\n"},
                 {W, "y", 2}}},
        LexCase{"rem_at_a_line_start_is_a_comment",
                Style::Vba,
                "REM note\nRem\tx\n  rem\nRem",
                {{Com, "REM note", 1},
                 {LB, "\n", 1},
                 {Com, "Rem\tx", 2},
                 {LB, "\n", 2},
                 {Sp, "  ", 3},
                 {Com, "rem", 3},
                 {LB, "\n", 3},
                 {Com, "Rem", 4}}},
        LexCase{"rem_mid_statement_is_a_word",
                Style::Vba,
                "x = Rem y",
                {{W, "x"}, {Sp, " "}, {P, "="}, {Sp, " "}, {W, "Rem", 1, Kw}, {Sp, " "}, {W, "y"}}},
        LexCase{"rem_after_a_colon_is_a_comment",
                Style::Vba,
                "x = 1: Rem note",
                {{W, "x"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {N, "1"},
                 {Col, ":"},
                 {Sp, " "},
                 {Com, "Rem note"}}},
        LexCase{"rem_needs_a_space_after_it",
                Style::Vba,
                "Remark = 1\nRem: x",
                {{W, "Remark"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {N, "1"},
                 {LB, "\n"},
                 {W, "Rem", 2, Kw},
                 {Col, ":", 2},
                 {Sp, " ", 2},
                 {W, "x", 2}}},
        LexCase{"gambas_has_no_rem", Style::Gambas, "Rem x", {{W, "Rem"}, {Sp, " "}, {W, "x"}}},
        LexCase{"vba_comment_ending_in_space_underscore_holds_the_next_line",
                Style::Vba,
                "' one _\r\ntwo\r\nx",
                {{Com, "' one _\r\ntwo", 1}, {LB, "\r\n", 2}, {W, "x", 3}}},
        LexCase{
            "vba_comment_goes_on_over_lines_with_trailing_spaces",
            Style::Vba,
            "x ' a _ \n' b\t_\nc\nd",
            {{W, "x", 1}, {Sp, " ", 1}, {Com, "' a _ \n' b\t_\nc", 1}, {LB, "\n", 3}, {W, "d", 4}}},
        LexCase{"vba_rem_comment_goes_on_too", Style::Vba, "Rem a _\nb", {{Com, "Rem a _\nb", 1}}},
        LexCase{"a_comment_ending_in_underscore_without_a_space_ends",
                Style::Vba,
                "' a_\nb",
                {{Com, "' a_", 1}, {LB, "\n", 1}, {W, "b", 2}}},
        LexCase{"sub_style_comments_do_not_go_on",
                Style::Sub,
                "' a _\nb",
                {{Com, "' a _", 1}, {LB, "\n", 1}, {W, "b", 2}}},

        // Line continuation.
        LexCase{"vba_line_continuation",
                Style::Vba,
                "a = b _\r\n  + c",
                {{W, "a", 1},
                 {Sp, " ", 1},
                 {P, "=", 1},
                 {Sp, " ", 1},
                 {W, "b", 1},
                 {Sp, " ", 1},
                 {Cont, "_\r\n", 1},
                 {Sp, "  ", 2},
                 {P, "+", 2},
                 {Sp, " ", 2},
                 {W, "c", 2}}},
        LexCase{"continuation_takes_trailing_spaces_and_a_tab_before",
                Style::Vba,
                "a\t_  \nb",
                {{W, "a", 1}, {Sp, "\t", 1}, {Cont, "_  \n", 1}, {W, "b", 2}}},
        LexCase{"underscore_alone_or_starting_a_name_is_a_name",
                Style::Vba,
                "_ = a _b _ c a_\r\nx _",
                {{W, "_"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {W, "a"},
                 {Sp, " "},
                 {W, "_b"},
                 {Sp, " "},
                 {W, "_"},
                 {Sp, " "},
                 {W, "c"},
                 {Sp, " "},
                 {W, "a_"},
                 {LB, "\r\n"},
                 {W, "x", 2},
                 {Sp, " ", 2},
                 {W, "_", 2}}},
        LexCase{"a_continued_line_keeps_its_statement_for_rem",
                Style::Vba,
                "x = _\nRem",
                {{W, "x", 1},
                 {Sp, " ", 1},
                 {P, "=", 1},
                 {Sp, " ", 1},
                 {Cont, "_\n", 1},
                 {W, "Rem", 2, Kw}}},
        LexCase{"sub_style_continues_lines",
                Style::Sub,
                "a = b _\r\nc",
                {{W, "a", 1},
                 {Sp, " ", 1},
                 {P, "=", 1},
                 {Sp, " ", 1},
                 {W, "b", 1},
                 {Sp, " ", 1},
                 {Cont, "_\r\n", 1},
                 {W, "c", 2}}},
        LexCase{"gambas_has_no_line_continuation",
                Style::Gambas,
                "a _\nb",
                {{W, "a", 1}, {Sp, " ", 1}, {W, "_", 1}, {LB, "\n", 1}, {W, "b", 2}}},

        // Statements and operators.
        LexCase{"colon_between_statements",
                Style::Vba,
                "a = 1:b = 2",
                {{W, "a"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {N, "1"},
                 {Col, ":"},
                 {W, "b"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {N, "2"}}},
        LexCase{"named_argument_mark_is_punctuation",
                Style::Vba,
                "Foo x:=1",
                {{W, "Foo"}, {Sp, " "}, {W, "x"}, {P, ":="}, {N, "1"}}},
        LexCase{"gambas_colon_is_punctuation",
                Style::Gambas,
                "a: b",
                {{W, "a"}, {P, ":"}, {Sp, " "}, {W, "b"}}},
        LexCase{"comparison_operators_are_one_token",
                Style::Vba,
                "a<>b<=c>=d==e",
                {{W, "a"},
                 {P, "<>"},
                 {W, "b"},
                 {P, "<="},
                 {W, "c"},
                 {P, ">="},
                 {W, "d"},
                 {P, "="},
                 {P, "="},
                 {W, "e"}}},
        LexCase{"gambas_assignment_operators",
                Style::Gambas,
                "x += 1\ny &/= z &/ w\nf(a == b, ...)",
                {{W, "x", 1},   {Sp, " ", 1}, {P, "+=", 1}, {Sp, " ", 1},  {N, "1", 1},
                 {LB, "\n", 1}, {W, "y", 2},  {Sp, " ", 2}, {P, "&/=", 2}, {Sp, " ", 2},
                 {W, "z", 2},   {Sp, " ", 2}, {P, "&/", 2}, {Sp, " ", 2},  {W, "w", 2},
                 {LB, "\n", 2}, {W, "f", 3},  {P, "(", 3},  {W, "a", 3},   {Sp, " ", 3},
                 {P, "==", 3},  {Sp, " ", 3}, {W, "b", 3},  {P, ",", 3},   {Sp, " ", 3},
                 {P, "...", 3}, {P, ")", 3}}},
        LexCase{"vba_has_no_assignment_operators",
                Style::Vba,
                "x += 1",
                {{W, "x"}, {Sp, " "}, {P, "+"}, {P, "="}, {Sp, " "}, {N, "1"}}},

        // "#": directives, dates and punctuation.
        LexCase{"vba_directives_at_a_line_start",
                Style::Vba,
                "#If Win64 Then\r\n  #Else\r\n#End If\r\n#Const Debugging = 1",
                {{Dir, "#If", 1},    {Sp, " ", 1},       {W, "Win64", 1}, {Sp, " ", 1},
                 {W, "Then", 1, Kw}, {LB, "\r\n", 1},    {Sp, "  ", 2},   {Dir, "#Else", 2},
                 {LB, "\r\n", 2},    {Dir, "#End", 3},   {Sp, " ", 3},    {W, "If", 3, Kw},
                 {LB, "\r\n", 3},    {Dir, "#Const", 4}, {Sp, " ", 4},    {W, "Debugging", 4},
                 {Sp, " ", 4},       {P, "=", 4},        {Sp, " ", 4},    {N, "1", 4}}},
        LexCase{"gambas_directive",
                Style::Gambas,
                "#If Debug\n#Endif",
                {{Dir, "#If", 1},
                 {Sp, " ", 1},
                 {W, "Debug", 1, Kw},
                 {LB, "\n", 1},
                 {Dir, "#Endif", 2}}},
        LexCase{"hash_not_before_a_letter_or_after_code_is_punctuation",
                Style::Vba,
                "# If\nx #If",
                {{P, "#", 1},
                 {Sp, " ", 1},
                 {W, "If", 1, Kw},
                 {LB, "\n", 1},
                 {W, "x", 2},
                 {Sp, " ", 2},
                 {P, "#", 2},
                 {W, "If", 2, Kw}}},
        LexCase{
            "hash_of_a_file_number_is_punctuation",
            Style::Vba,
            "Print #1, x",
            {{W, "Print", 1, Kw}, {Sp, " "}, {P, "#"}, {N, "1"}, {P, ","}, {Sp, " "}, {W, "x"}}},
        LexCase{"a_file_number_is_never_a_date",
                Style::Vba,
                "Print #1, 1/2\nLine Input #1, 2/3#",
                {{W, "Print", 1, Kw}, {Sp, " ", 1},  {P, "#", 1},    {N, "1", 1},
                 {P, ",", 1},         {Sp, " ", 1},  {N, "1", 1},    {P, "/", 1},
                 {N, "2", 1},         {LB, "\n", 1}, {W, "Line", 2}, {Sp, " ", 2},
                 {W, "Input", 2, Kw}, {Sp, " ", 2},  {P, "#", 2},    {N, "1", 2},
                 {P, ",", 2},         {Sp, " ", 2},  {N, "2", 2},    {P, "/", 2},
                 {N, "3#", 2}}},
        LexCase{"a_member_named_print_takes_a_date",
                Style::Vba,
                "Debug.Print #1/1/2000#",
                {{W, "Debug", 1, Kw}, {P, "."}, {W, "Print", 1, Kw}, {Sp, " "}, {D, "#1/1/2000#"}}},
        LexCase{"vba_dates_and_times",
                Style::Vba,
                "#1/2/2003#,#2003-01-02#,#Jan 2, 2003#,#10:30:00 PM#,#1/2/2003 10:30#,#3 pm#",
                {{D, "#1/2/2003#"},
                 {P, ","},
                 {D, "#2003-01-02#"},
                 {P, ","},
                 {D, "#Jan 2, 2003#"},
                 {P, ","},
                 {D, "#10:30:00 PM#"},
                 {P, ","},
                 {D, "#1/2/2003 10:30#"},
                 {P, ","},
                 {D, "#3 pm#"}}},
        LexCase{"hash_around_what_is_no_date_is_punctuation",
                Style::Vba,
                "x = #abc# + #1#",
                {{W, "x"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {P, "#"},
                 {W, "abc#"},
                 {Sp, " "},
                 {P, "+"},
                 {Sp, " "},
                 {P, "#"},
                 {N, "1#"}}},
        LexCase{"unterminated_date_ends_at_the_line_break",
                Style::Vba,
                "d = #1/2/2003\r\nx",
                {{W, "d"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {D, "#1/2/2003", 1, Open},
                 {LB, "\r\n"},
                 {W, "x", 2}}},
        LexCase{"gambas_has_no_dates",
                Style::Gambas,
                "x = #1/2/2003#",
                {{W, "x"},
                 {Sp, " "},
                 {P, "="},
                 {Sp, " "},
                 {P, "#"},
                 {N, "1"},
                 {P, "/"},
                 {N, "2"},
                 {P, "/"},
                 {N, "2003"},
                 {P, "#"}}},

        // Each style's own code.
        LexCase{"sub_style_declaration_and_getter",
                Style::Sub,
                "Private m_Count As Int=5\r\nSub getCount As Int\r\n\tReturn m_Count\r\nEnd Sub",
                {{W, "Private", 1, Kw}, {Sp, " ", 1},      {W, "m_Count", 1}, {Sp, " ", 1},
                 {W, "As", 1, Kw},      {Sp, " ", 1},      {W, "Int", 1},     {P, "=", 1},
                 {N, "5", 1},           {LB, "\r\n", 1},   {W, "Sub", 2, Kw}, {Sp, " ", 2},
                 {W, "getCount", 2},    {Sp, " ", 2},      {W, "As", 2, Kw},  {Sp, " ", 2},
                 {W, "Int", 2},         {LB, "\r\n", 2},   {Sp, "\t", 3},     {W, "Return", 3, Kw},
                 {Sp, " ", 3},          {W, "m_Count", 3}, {LB, "\r\n", 3},   {W, "End", 4, Kw},
                 {Sp, " ", 4},          {W, "Sub", 4, Kw}}},
        LexCase{"gambas_property_and_help",
                Style::Gambas,
                "'' how many\nProperty Read Count As Integer",
                {{Com, "'' how many", 1},
                 {LB, "\n", 1},
                 {W, "Property", 2, Kw},
                 {Sp, " ", 2},
                 {W, "Read", 2, Kw},
                 {Sp, " ", 2},
                 {W, "Count", 2},
                 {Sp, " ", 2},
                 {W, "As", 2, Kw},
                 {Sp, " ", 2},
                 {W, "Integer", 2}}}),
    [](const testing::TestParamInfo<LexCase>& info) { return std::string(info.param.name); });

struct KeywordCase
{
    const char* name;
    Style style;
    std::string_view word;
    bool keyword;
};

void PrintTo(const KeywordCase& c, std::ostream* os)
{
    *os << c.name;
}

class Keywords : public testing::TestWithParam<KeywordCase>
{
};

// The lists also refuse a property's name: a word that the language lets a program name a
// thing with must not be among them.
TEST_P(Keywords, AreTheLanguagesReservedWordsInAnyCase)
{
    const KeywordCase& c = GetParam();
    EXPECT_EQ(isKeyword(lexiconOf(c.style), c.word), c.keyword);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Keywords,
    testing::Values(
        KeywordCase{"vba_property", Style::Vba, "property", true},
        KeywordCase{"vba_first_of_its_list", Style::Vba, "ABS", true},
        KeywordCase{"vba_last_of_its_list", Style::Vba, "xor", true},
        KeywordCase{"vba_attribute", Style::Vba, "Attribute", true},
        KeywordCase{"vba_longptr", Style::Vba, "LongPtr", true},
        KeywordCase{"vba_name_is_a_name", Style::Vba, "Name", false},
        KeywordCase{"vba_text_is_a_name", Style::Vba, "Text", false},
        KeywordCase{"vba_value_is_a_name", Style::Vba, "Value", false},
        KeywordCase{"vba_object_is_a_name", Style::Vba, "Object", false},
        KeywordCase{"vba_a_prefix_of_a_keyword_is_a_name", Style::Vba, "Propert", false},
        KeywordCase{"vba_a_keyword_and_more_is_a_name", Style::Vba, "Properties", false},
        KeywordCase{"vba_empty_word", Style::Vba, "", false},
        KeywordCase{"gambas_read", Style::Gambas, "READ", true},
        KeywordCase{"gambas_endif", Style::Gambas, "EndIf", true},
        KeywordCase{"gambas_integer_may_name_a_variable", Style::Gambas, "Integer", false},
        KeywordCase{"gambas_left_may_name_a_variable", Style::Gambas, "Left", false},
        KeywordCase{"gambas_text_is_a_name", Style::Gambas, "Text", false},
        KeywordCase{"gambas_value_is_a_name", Style::Gambas, "Value", false},
        KeywordCase{"sub_return", Style::Sub, "return", true},
        KeywordCase{"sub_print_is_a_name", Style::Sub, "Print", false},
        KeywordCase{"sub_text_is_a_name", Style::Sub, "Text", false}),
    [](const testing::TestParamInfo<KeywordCase>& info) { return std::string(info.param.name); });

TEST(DateLiteral, ReadsDatesTimesAndBoth)
{
    for (const std::string_view date :
         {"1/2/2003", " 1/2/2003 ", "2003-01-02", "1, 2, 2003", "1 2", "Jan 2, 2003",
          "2 january 2003", "SEP 1", "10:30", "10:30:15", "10.30", "3 pm", "10:30 a",
          "1/2/2003 10:30 PM", "Jan 2 10:30", "1/2 3 AM"})
        EXPECT_TRUE(readsAsDate(date)) << date;
    for (const std::string_view other :
         {"", "  ", "1", "1,", "abc", "1/x", "1/2/3/4", "Janu 2", "10:", "10:30:15:2", "3 pn",
          "1/2/2003 10", "1/2/2003 x", "1, 2, 3, 4"})
        EXPECT_FALSE(readsAsDate(other)) << other;
}

TEST(WordName, DropsTheEscapesMarks)
{
    EXPECT_EQ(wordName("[Some Name]"), "Some Name");
    EXPECT_EQ(wordName("{Left}"), "Left");
    EXPECT_EQ(wordName("[open"), "open");
    EXPECT_EQ(wordName("$count"), "$count");
    EXPECT_EQ(wordName("Count"), "Count");
}

// The laws every text keeps, whatever its bytes: the tokens give the text back in order, none
// is empty, and each stands on the line that the line breaks before it say, a line break
// lying inside none but a line break, a continuation or a continued comment.
void expectLaws(std::string_view text, const Lexicon& lexicon)
{
    const std::vector<Token> tokens = lex(text, lexicon);
    std::size_t at = 0;
    std::size_t line = 1;
    for (const Token& token : tokens) {
        ASSERT_EQ(token.begin, at) << shown(tokens, text);
        ASSERT_GT(token.end, token.begin) << shown(tokens, text);
        ASSERT_LE(token.end, text.size());
        ASSERT_EQ(token.line, line) << shown(tokens, text);
        for (std::size_t i = token.begin; i < token.end;) {
            if (const std::size_t length = lineBreakAt(text.substr(i, token.end - i))) {
                ASSERT_TRUE(token.kind == TokenKind::LineBreak ||
                            token.kind == TokenKind::Continuation ||
                            token.kind == TokenKind::Comment)
                    << shown(tokens, text);
                ++line;
                i += length;
            } else {
                ++i;
            }
        }
        if (token.kind == TokenKind::LineBreak) {
            ASSERT_EQ(lineBreakAt(token.text(text)), token.end - token.begin);
        }
        at = token.end;
    }
    ASSERT_EQ(at, text.size()) << shown(tokens, text);
}

const Style styles[] = {Style::Sub, Style::Vba, Style::Gambas};

TEST(LexLaws, HoldForRandomBytes)
{
    std::mt19937 random(20270103);
    for (int n = 0; n < 3000; ++n) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 64)(random), '\0');
        for (char& c : text)
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        for (const Style style : styles)
            expectLaws(text, lexiconOf(style));
    }
}

TEST(LexLaws, HoldForRandomMixesOfTheConstructsPieces)
{
    static constexpr std::string_view pieces[] = {" ",
                                                  "\t",
                                                  "_",
                                                  "\r\n",
                                                  "\n",
                                                  "\r",
                                                  "\xE2\x80\xA8",
                                                  "\xE2\x80\xA9",
                                                  "'",
                                                  "\"",
                                                  "\"\"",
                                                  "\\",
                                                  "Rem",
                                                  "rem ",
                                                  "#",
                                                  "#If",
                                                  "1/2/2003",
                                                  "10:30",
                                                  " PM",
                                                  "Jan",
                                                  "[",
                                                  "]",
                                                  "{",
                                                  "}",
                                                  "$",
                                                  "?",
                                                  "&",
                                                  "&H",
                                                  "&X",
                                                  "1",
                                                  ".5",
                                                  "1.5E",
                                                  "D2",
                                                  "-",
                                                  ":",
                                                  "=",
                                                  "<",
                                                  ">",
                                                  "+",
                                                  "/",
                                                  "é",
                                                  "\xFF",
                                                  "\xEF\xBB\xBF",
                                                  "If",
                                                  "Print",
                                                  ".",
                                                  "x",
                                                  "Print #",
                                                  "' a _",
                                                  ",",
                                                  "!",
                                                  "%"};
    std::mt19937 random(20270104);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int n = 0; n < 5000; ++n) {
        std::string text;
        const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 40)(random);
        for (std::size_t i = 0; i < count; ++i)
            text += pieces[pick(random)];
        for (const Style style : styles)
            expectLaws(text, lexiconOf(style));
    }
}

} // namespace
