#include "model/reading/lexer.h"
#include "model/records/property.h"
#include "model/styles/codestyle.h"
#include "model/translation/defaulttranslation.h"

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

constexpr CodeStyleId Sub = CodeStyleId::SubGetSet;
constexpr CodeStyleId Vba = CodeStyleId::Vba;
constexpr CodeStyleId Gambas = CodeStyleId::Gambas;
constexpr CodeStyleId VbNet = CodeStyleId::VbNet;

// A default translated one way and back: the exact text each way. The way back gives the text
// itself unless the row says what it gives instead (a form the other language writes one way
// only, a type mark it has not).
struct TranslationCase
{
    const char* name;
    CodeStyleId from;
    CodeStyleId to;
    std::string_view type;
    std::string_view text;
    std::string_view translated;
    std::string_view back{};
};

void PrintTo(const TranslationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Translations : public testing::TestWithParam<TranslationCase>
{
};

TEST_P(Translations, GiveTheExactTextEachWay)
{
    const TranslationCase& c = GetParam();
    const TranslatedDefault there =
        translateDefault(c.text, c.type, codeStyle(c.from), codeStyle(c.to));
    EXPECT_TRUE(there.exact) << there.note;
    EXPECT_EQ(there.text, c.translated);
    EXPECT_EQ(there.note, "");
    const TranslatedDefault back =
        translateDefault(there.text, c.type, codeStyle(c.to), codeStyle(c.from));
    EXPECT_TRUE(back.exact) << back.note;
    EXPECT_EQ(back.text, c.back.empty() ? c.text : c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, Translations,
    testing::Values(
        // Strings.
        TranslationCase{"vba_doubled_quotes_are_gambas_escapes", Vba, Gambas, "String",
                        R"("Say ""Hi"" first")", R"("Say \"Hi\" first")"},
        TranslationCase{"vba_backslashes_are_escaped_in_gambas", Vba, Gambas, "String",
                        R"("C:\dir\")", R"("C:\\dir\\")"},
        TranslationCase{"gambas_line_feed_is_vba_vblf_between_literals", Gambas, Vba, "String",
                        R"("a\nb")", R"("a" & vbLf & "b")"},
        TranslationCase{"gambas_cr_lf_is_one_vba_constant", Gambas, Vba, "String",
                        R"("one\r\ntwo")", R"("one" & vbCrLf & "two")"},
        TranslationCase{"gambas_controls_alone_are_vba_constants_and_chr", Gambas, Vba, "String",
                        R"("\t\0\x01")", "vbTab & vbNullChar & Chr(1)"},
        TranslationCase{"gambas_escape_letters_are_vba_chr_where_it_has_no_constant", Gambas, Vba,
                        "String", R"("\e\b")", "Chr(27) & vbBack"},
        TranslationCase{"gambas_line_separator_is_vba_chrw", Gambas, Vba, "String",
                        "\"a\\xE2\\x80\\xA8b\"", R"("a" & ChrW(&H2028) & "b")"},
        TranslationCase{"gambas_utf8_escapes_are_the_character_itself", Gambas, Vba, "String",
                        R"("\xC3\xA9t\xC3\xA9")", "\"été\"", "\"été\""},
        TranslationCase{"gambas_strings_side_by_side_are_one", Gambas, Vba, "String",
                        R"("Say " "Hi")", R"("Say Hi")", R"("Say Hi")"},
        TranslationCase{"gambas_line_feed_is_qualified_in_vbnet", Gambas, VbNet, "String",
                        R"("a\nb")", R"("a" & Microsoft.VisualBasic.vbLf & "b")"},
        TranslationCase{"typographic_quotes_are_vbnet_chrw", Gambas, VbNet, "String", "\"“Hi”\"",
                        "Microsoft.VisualBasic.ChrW(&H201C) & \"Hi\" & "
                        "Microsoft.VisualBasic.ChrW(&H201D)"},
        TranslationCase{"vba_typographic_quote_is_vbnet_chrw", Vba, VbNet, "String", "\"a“b\"",
                        R"("a" & Microsoft.VisualBasic.ChrW(&H201C) & "b")"},
        TranslationCase{"gambas_control_is_vbnet_chr", Gambas, VbNet, "String", R"("x\x01")",
                        R"("x" & Microsoft.VisualBasic.Chr(1))"},
        TranslationCase{"gambas_line_feed_is_chr_in_the_default_style", Gambas, Sub, "String",
                        R"("a\nb")", R"("a" & Chr(10) & "b")"},
        TranslationCase{"a_literal_read_alike_keeps_its_text", Vba, VbNet, "String",
                        "\"Größe\tin mm\"", "\"Größe\tin mm\""},
        TranslationCase{"vba_literals_joined_stay_joined", Vba, Gambas, "String", R"("a" & "b")",
                        R"("a" & "b")"},
        TranslationCase{"vba_constant_alone_is_a_gambas_literal", Vba, Gambas, "String", "vbLf",
                        R"("\n")"},
        TranslationCase{"vba_literal_and_constants_are_one_gambas_literal", Vba, Gambas, "String",
                        R"("a" & vbLf & vbLf)", R"("a\n\n")"},
        TranslationCase{"vba_chr_of_a_letter_is_the_letter", Vba, Gambas, "String", "Chr(65)",
                        R"("A")", R"("A")"},
        TranslationCase{"vbnet_controlchars_are_vba_constants", VbNet, Vba, "String",
                        R"(ControlChars.Tab & "x")", R"(vbTab & "x")",
                        R"(Microsoft.VisualBasic.vbTab & "x")"},
        TranslationCase{"vbnet_character_literal_is_a_vba_string", VbNet, Vba, "String", R"("a"c)",
                        R"("a")", R"("a")"},
        TranslationCase{"a_one_character_string_is_a_vbnet_char", Vba, VbNet, "Char", R"("a")",
                        R"("a"c)"},
        TranslationCase{"spaces_around_a_default_are_kept", Vba, Gambas, "String", R"(  "a""b" )",
                        R"(  "a\"b" )"},
        // Booleans.
        TranslationCase{"vba_true_is_gambas_capitals", Vba, Gambas, "Boolean", "True", "TRUE"},
        TranslationCase{"gambas_false_is_vbnet_false", Gambas, VbNet, "Boolean", "FALSE", "False"},
        TranslationCase{"booleans_in_any_case", Vba, Gambas, "Boolean", "false", "FALSE", "False"},
        TranslationCase{"not_true", Vba, Gambas, "Boolean", "Not True", "Not TRUE"},
        // Nothing, Null and Empty.
        TranslationCase{"vba_nothing_is_gambas_null", Vba, Gambas, "Collection", "Nothing", "Null"},
        TranslationCase{"gambas_null_string_is_vba_vbnullstring", Gambas, Vba, "String", "Null",
                        "vbNullString"},
        TranslationCase{"vba_variant_null_is_gambas_null", Vba, Gambas, "Variant", "Null", "Null"},
        TranslationCase{"gambas_null_object_is_vbnet_nothing", Gambas, VbNet, "Collection", "Null",
                        "Nothing"},
        TranslationCase{"gambas_null_string_is_vbnet_nothing", Gambas, VbNet, "String", "Null",
                        "Nothing"},
        TranslationCase{"vba_empty_is_vbnet_nothing", Vba, VbNet, "Variant", "Empty", "Nothing",
                        "Nothing"},
        TranslationCase{"vbnet_nothing_of_object_is_vba_nothing", VbNet, Vba, "Object", "Nothing",
                        "Nothing"},
        TranslationCase{"vba_nothing_is_null_in_the_default_style", Vba, Sub, "Object", "Nothing",
                        "Null"},
        // Dates.
        TranslationCase{"vba_date_is_a_gambas_date_call", Vba, Gambas, "Date", "#1/2/2003#",
                        "Date(2003, 1, 2)"},
        TranslationCase{"vba_date_and_time_is_a_gambas_date_call_of_six", Vba, Gambas, "Date",
                        "#1/2/2003 10:30:15 PM#", "Date(2003, 1, 2, 22, 30, 15)"},
        TranslationCase{"vba_time_is_a_gambas_time_call", Vba, Gambas, "Date", "#10:30:00 PM#",
                        "Time(22, 30, 0)"},
        TranslationCase{"vba_year_first_date_is_kept_in_vbnet", Vba, VbNet, "Date", "#2003-01-02#",
                        "#2003-01-02#"},
        TranslationCase{"vba_year_first_date_comes_back_month_first", Vba, Gambas, "Date",
                        "#2003-01-02#", "Date(2003, 1, 2)", "#1/2/2003#"},
        TranslationCase{"vba_24_hour_time_comes_back_with_pm", Vba, Gambas, "Date", "#22:30#",
                        "Time(22, 30, 0)", "#10:30:00 PM#"},
        TranslationCase{"gambas_midnight_is_a_date_alone", Gambas, VbNet, "Date",
                        "Date(2024, 2, 29, 0, 0, 0)", "#2/29/2024#", "Date(2024, 2, 29)"},
        TranslationCase{"a_year_before_1000_in_four_digits", Gambas, Vba, "Date", "Date(203, 1, 5)",
                        "#1/5/0203#"},
        TranslationCase{"gambas_noon_is_12_pm", Gambas, Vba, "Date", "Time(12, 0, 5)",
                        "#12:00:05 PM#"},
        // Numbers.
        TranslationCase{"hexadecimal_is_kept", Vba, Gambas, "Long", "&HFF", "&HFF"},
        TranslationCase{"vba_hexadecimal_minus_one_is_a_vbnet_short", Vba, VbNet, "Integer",
                        "&HFFFF", "&HFFFFS"},
        TranslationCase{"vbnet_hexadecimal_65535_is_a_vba_long", VbNet, Vba, "Integer", "&HFFFF",
                        "&HFFFF&"},
        TranslationCase{"vba_hexadecimal_minus_one_is_the_same_in_gambas", Vba, Gambas, "Short",
                        "&HFFFF", "&HFFFF"},
        TranslationCase{"vbnet_hexadecimal_65535_is_unsigned_in_gambas", VbNet, Gambas, "Integer",
                        "&HFFFF", "&HFFFF&"},
        TranslationCase{"gambas_five_digits_are_a_vba_long", Gambas, Vba, "Long", "&H0FFFF",
                        "&H0FFFF&"},
        TranslationCase{"vba_long_hexadecimal_keeps_its_value_in_vbnet", Vba, VbNet, "Long",
                        "&HFFFF&", "&HFFFF"},
        TranslationCase{"octal_is_kept", Vba, VbNet, "Long", "&O17", "&O17"},
        TranslationCase{"gambas_binary_is_vbnet_binary", Gambas, VbNet, "Integer", "&X101",
                        "&B101"},
        TranslationCase{"gambas_binary_is_vba_hexadecimal", Gambas, Vba, "Integer", "&X101", "&H5",
                        "&H5"},
        TranslationCase{"gambas_bare_hexadecimal_gets_its_letter", Gambas, Vba, "Integer", "&FF",
                        "&HFF", "&HFF"},
        TranslationCase{"vba_long_mark_is_dropped_in_gambas", Vba, Gambas, "Long", "5&", "5", "5"},
        TranslationCase{"vba_double_mark_is_dropped_in_gambas", Vba, Gambas, "Double", "1.5#",
                        "1.5", "1.5"},
        TranslationCase{"vba_integer_mark_is_vbnet_short", Vba, VbNet, "Integer", "5%", "5S"},
        TranslationCase{"vba_long_mark_is_vbnet_integer", Vba, VbNet, "Long", "5&", "5I"},
        TranslationCase{"vba_single_mark_is_vbnet_f", Vba, VbNet, "Single", "1.5!", "1.5F"},
        TranslationCase{"vba_double_mark_is_vbnet_r", Vba, VbNet, "Double", "1.5#", "1.5R"},
        TranslationCase{"vba_currency_is_vbnet_decimal", Vba, VbNet, "Currency", "1.5@", "1.5D"},
        TranslationCase{"vbnet_long_mark_has_no_vba_mark", VbNet, Vba, "Long", "5L", "5", "5"},
        TranslationCase{"vbnet_decimal_of_five_decimals_has_no_vba_mark", VbNet, Vba, "Decimal",
                        "1.23456D", "1.23456", "1.23456"},
        TranslationCase{"vba_d_exponent_is_e_in_gambas", Vba, Gambas, "Double", "1.5D2", "1.5E2",
                        "1.5E2"},
        TranslationCase{"leading_point_gets_a_zero_in_gambas", Vba, Gambas, "Double", ".5", "0.5",
                        "0.5"},
        TranslationCase{"leading_point_kept_in_vbnet", Vba, VbNet, "Double", ".5", ".5"},
        // Expressions.
        TranslationCase{"negative_number", Vba, Gambas, "Long", "-1", "-1"},
        TranslationCase{"product", Vba, Gambas, "Long", "2 * 3", "2 * 3"},
        TranslationCase{"parentheses_and_sum", Gambas, Vba, "Long", "(1 + &HFF) * 3",
                        "(1 + &HFF) * 3"},
        TranslationCase{"negative_hexadecimal", Vba, VbNet, "Long", "-&HFFFF", "-&HFFFFS"},
        TranslationCase{"joined_parts_keep_their_place_among_operators", Gambas, Vba, "Boolean",
                        R"("a\nb" = "c")", R"(("a" & vbLf & "b") = "c")", R"(("a\nb") = "c")"},
        TranslationCase{"a_join_right_after_a_value_is_no_type_mark", Gambas, Vba, "String",
                        "Null&\"a\"", "vbNullString &\"a\"", "Null &\"a\""},
        TranslationCase{"a_join_right_after_a_number_is_no_type_mark", Sub, VbNet, "String",
                        "5&\"a\"", "5 &\"a\"", "5 &\"a\""},
        TranslationCase{"a_join_right_after_a_gambas_hexadecimal_is_no_type_mark", Sub, Gambas,
                        "String", "&HFF&\"a\"", "&HFF &\"a\"", "&HFF &\"a\""},
        TranslationCase{"a_value_right_after_a_join_is_no_gambas_number", Vba, Gambas, "String",
                        "\"a\"&False", "\"a\"& FALSE", "\"a\"& False"},
        // New.
        TranslationCase{"new_is_kept", Vba, Gambas, "Collection", "New Collection",
                        "New Collection"},
        TranslationCase{"new_gets_parentheses_in_vbnet", Vba, VbNet, "Collection", "New Collection",
                        "New Collection()"},
        TranslationCase{"new_with_arguments_translates_them", Gambas, VbNet, "Foo",
                        R"(New Foo(1, "a\"b", TRUE))", R"(New Foo(1, "a""b", True))"}),
    [](const testing::TestParamInfo<TranslationCase>& info) {
        return std::string(info.param.name);
    });

// A default that stands as it was, and why.
struct KeptCase
{
    const char* name;
    CodeStyleId from;
    CodeStyleId to;
    std::string_view type;
    std::string_view text;
    std::string_view note;
};

void PrintTo(const KeptCase& c, std::ostream* os)
{
    *os << c.name;
}

class Untranslatable : public testing::TestWithParam<KeptCase>
{
};

TEST_P(Untranslatable, StandsAsItWasWithItsNote)
{
    const KeptCase& c = GetParam();
    const TranslatedDefault kept =
        translateDefault(c.text, c.type, codeStyle(c.from), codeStyle(c.to));
    EXPECT_FALSE(kept.exact);
    EXPECT_EQ(kept.text, c.text);
    EXPECT_EQ(kept.note, c.note);
}

const std::string DeepParentheses = std::string(300, '(') + "1" + std::string(300, ')');

INSTANTIATE_TEST_SUITE_P(
    Defaults, Untranslatable,
    testing::Values(
        KeptCase{"a_call", Vba, Gambas, "Date", "Now()",
                 "it names Now, which the translation does not know"},
        KeptCase{"a_name", VbNet, Gambas, "Integer", "Integer.MaxValue",
                 "it names Integer.MaxValue, which the translation does not know"},
        KeptCase{"a_comment", Vba, Gambas, "Long", "5 ' five",
                 "it holds ' five, which the translation does not know"},
        KeptCase{"an_operator_of_one_language", Gambas, Vba, "Boolean", "1 == 1",
                 "it holds ==, which the translation does not know"},
        KeptCase{"joined_beside_arithmetic", Vba, Gambas, "String", R"("a" & 2 * 3)",
                 "its operators group otherwise in Gambas: put parentheses around each part"},
        KeptCase{"mod_beside_a_product", Vba, Gambas, "Long", "7 Mod 2 * 2",
                 "its operators group otherwise in Gambas: put parentheses around each part"},
        KeptCase{"powers_in_a_row", Vba, Gambas, "Long", "2 ^ 3 ^ 2",
                 "its operators group otherwise in Gambas: put parentheses around each part"},
        KeptCase{"a_sign_before_a_power", Gambas, Vba, "Long", "-2 ^ 2",
                 "its operators group otherwise in Gambas: put parentheses around each part"},
        KeptCase{"plus_on_strings", Vba, Gambas, "String", R"("a" + "b")",
                 "+ joins strings in VBA / VB6 but adds numbers in Gambas: join them with &"},
        KeptCase{"an_operator_at_the_end", Vba, Gambas, "Long", "1 +",
                 "an operator without a value after it"},
        KeptCase{"a_parenthesis_not_closed", Vba, Gambas, "Long", "(1 + 2",
                 "a parenthesis without its closing one"},
        KeptCase{"a_parenthesis_not_opened", Vba, Gambas, "Long", "1)",
                 "it holds ), which the translation does not know"},
        KeptCase{"parentheses_deeper_than_followed", Vba, Gambas, "Long", DeepParentheses,
                 "parentheses nested deeper than the translation follows"},
        KeptCase{"a_string_not_closed", Vba, Gambas, "String", R"("abc)",
                 "a string without its closing quote"},
        KeptCase{"a_gambas_escape_it_has_not", Gambas, Vba, "String", R"("\q")",
                 "\\q is no escape of Gambas"},
        KeptCase{"a_gambas_hexadecimal_escape_of_one_digit", Gambas, Vba, "String", R"("\x7")",
                 "\\x takes two hexadecimal digits in Gambas"},
        KeptCase{"gambas_bytes_that_are_not_utf8", Gambas, Vba, "String", R"("\xFF")",
                 "it holds bytes that are not UTF-8, which VBA / VB6 strings cannot hold"},
        KeptCase{"vba_bytes_that_are_not_utf8", Vba, Gambas, "String", "\"a\xFF\"",
                 "it holds bytes that are not UTF-8, which VBA / VB6 strings cannot hold"},
        KeptCase{"a_typographic_quote_in_vbnet", VbNet, Vba, "String", "\"a“b\"",
                 "a typographic quote in a string ends it in VB.NET"},
        KeptCase{"chr_beyond_ascii", Vba, Gambas, "String", "Chr(200)",
                 "Chr of a code beyond ASCII, whose character the code page decides"},
        KeptCase{"chrw_of_a_surrogate", Vba, Gambas, "String", "ChrW(&HD800)",
                 "a character's code that is no character of its own"},
        KeptCase{"gambas_has_no_empty", Vba, Gambas, "Variant", "Empty", "Gambas has no Empty"},
        KeptCase{"vbnet_has_no_null", Vba, VbNet, "Variant", "Null", "VB.NET has no Null"},
        KeptCase{"gambas_null_variant_in_vbnet", Gambas, VbNet, "Variant", "Null",
                 "VB.NET has no Null"},
        KeptCase{"nothing_of_a_value_type", VbNet, Vba, "Integer", "Nothing",
                 "Nothing stands for the zero of Integer: write the zero"},
        KeptCase{"the_default_style_has_no_dates", Vba, Sub, "Date", "#1/2/2003#",
                 "Sub get/set has no date literal"},
        KeptCase{"a_date_month_first_with_dashes", Vba, Gambas, "Date", "#1-2-2003#",
                 "a date in a form that the translation does not read: write it as "
                 "#month/day/year#"},
        KeptCase{"a_day_the_calendar_has_not", Vba, Gambas, "Date", "#2/29/2003#",
                 "a date in a form that the translation does not read: write it as "
                 "#month/day/year#"},
        KeptCase{"a_two_digit_year", Vba, VbNet, "Date", "#1/2/03#",
                 "a date in a form that the translation does not read: write it as "
                 "#month/day/year#"},
        KeptCase{"a_gambas_date_of_month_13", Gambas, Vba, "Date", "Date(2003, 13, 1)",
                 "a date in a form that the translation does not read: write it as "
                 "Date(year, month, day)"},
        KeptCase{"a_gambas_date_of_a_name", Gambas, Vba, "Date", "Date(y, 1, 1)",
                 "a call whose arguments are not whole numbers alone"},
        KeptCase{"new_with_arguments_in_vba", VbNet, Vba, "Foo", "New Foo(1)",
                 "VBA / VB6 makes an object with New without arguments"},
        KeptCase{"new_with_arguments_read_in_vba", Vba, Gambas, "Foo", "New Foo(1)",
                 "VBA / VB6 makes an object with New without arguments"},
        KeptCase{"a_default_of_two_lines", Vba, Gambas, "Long", "1 _\n+ 2",
                 "a default of more than one line"},
        // Gambas would read "(Of String)" as a constructor's arguments.
        KeptCase{"new_of_a_generic_type_in_a_language_without_them", VbNet, Gambas,
                 "System.Collections.Generic.List(Of String)",
                 "New System.Collections.Generic.List(Of String)()",
                 "Gambas has no type parameters (\"(Of T)\")"},
        KeptCase{"a_value_among_a_types_arguments", VbNet, Gambas, "Object", "New List(Of \"x\")()",
                 "Gambas has no type parameters (\"(Of T)\")"},
        KeptCase{"a_type_of_a_name_that_one_language_reads", VbNet, Gambas, "Object", "New [Class]",
                 "it holds [Class], which the translation does not know"},
        KeptCase{"new_without_a_type", Vba, Gambas, "Object", "New", "New without a type after it"},
        KeptCase{"a_number_beyond_vba", VbNet, Vba, "Long", "&HFFFFFFFFL",
                 "VBA / VB6 has no literal of the number 4294967295"},
        KeptCase{"hexadecimal_beyond_vba_long", Vba, Gambas, "Long", "&H100000000",
                 "a number that VBA / VB6 has no whole type for"},
        KeptCase{"a_letter_after_a_number", VbNet, Vba, "Long", "5X",
                 "it holds X, which the translation does not know"}),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST(Translation, WithinOneStyleChangesNothing)
{
    for (const CodeStyle& style : codeStyles()) {
        for (const std::string_view text : {"Foo(", R"("a\nb")", "True", ""}) {
            const TranslatedDefault same = translateDefault(text, "String", style, style);
            EXPECT_TRUE(same.exact) << style.name << ": " << text;
            EXPECT_EQ(same.text, text) << style.name;
        }
    }
}

TEST(Translation, OfRecordsChangesTheTranslatedAndListsTheKept)
{
    std::vector<TProperty> records(4);
    records[0].DefaultValue = R"("Say ""Hi""")";
    records[0].AType = "String";
    records[1].DefaultValue = "Empty";
    records[1].AType = "Variant";
    records[2].AType = "Long";
    records[3].DefaultValue = "Now";
    records[3].AType = "Date";
    const std::vector<KeptDefault> kept =
        translateDefaults(records, codeStyle(Vba), codeStyle(Gambas));
    EXPECT_EQ(kept,
              (std::vector<KeptDefault>{{1, "Gambas has no Empty"},
                                        {3, "it names Now, which the translation does not know"}}));
    EXPECT_EQ(records[0].DefaultValue, R"("Say \"Hi\"")");
    EXPECT_EQ(records[1].DefaultValue, "Empty");
    EXPECT_EQ(records[2].DefaultValue, "");
    EXPECT_EQ(records[3].DefaultValue, "Now");
}

} // namespace
