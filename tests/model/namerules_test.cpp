// The names, types and prefixes that each style's language refuses, and the part of each to
// change.

#include "model/styles/namerules.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A failure shows the part, the rule and the span as numbers, not the object's bytes.
void PrintTo(const RefusedPart& r, std::ostream* out)
{
    *out << "{part " << int(r.part) << ", rule " << int(r.rule) << ", help line " << r.helpLine
         << ", bytes " << r.begin << "+" << r.size << ", other " << r.other << "}";
}

namespace {

using Part = RefusedPart::Part;
using Rule = RefusedPart::Rule;

struct RuleCase
{
    const char* label;
    CodeStyleId style;
    std::string name;
    std::string type = "Long";
    std::string prefix = "m_";
    std::vector<std::string> list{}; // the names of the properties in the list
    std::optional<RefusedPart> refused{};
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.label;
}

RefusedPart refused(Part part, Rule rule, std::string_view text, std::size_t begin = 0,
                    std::size_t size = 0, std::size_t other = 0)
{
    return RefusedPart{part, rule, 0, text, begin, size, other};
}

const RuleCase ruleCases[] = {
    // Identifiers: VBA's start with a letter, Gambas's with a letter or "_".
    {"VbaPlainName", CodeStyleId::Vba, "Count"},
    {"VbaDigitsAndUnderscoreInside", CodeStyleId::Vba, "Count_2"},
    {"VbaStartsWithUnderscore",
     CodeStyleId::Vba,
     "_Count",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Start, "_", 0, 6)},
    {"VbaStartsWithADigit",
     CodeStyleId::Vba,
     "1abc",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Start, "1", 0, 4)},
    {"VbaSpaceInside",
     CodeStyleId::Vba,
     "First Name",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Character, " ", 5, 1)},
    {"VbaHyphen",
     CodeStyleId::Vba,
     "a-b",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Character, "-", 1, 1)},
    {"VbaTypeSuffix",
     CodeStyleId::Vba,
     "Count$",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Character, "$", 5, 1)},
    {"VbaEmptyName",
     CodeStyleId::Vba,
     "",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Missing, "")},
    // VBA takes the letters of its code pages: letters of any script, never symbols.
    {"VbaAccentedLetters", CodeStyleId::Vba, "Année"},
    {"VbaCyrillicAndCjk", CodeStyleId::Vba, "Имя名前"},
    {"VbaEmojiInside",
     CodeStyleId::Vba,
     "Count😀",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Character, "😀", 5, 4)},
    {"VbaEmojiFirst",
     CodeStyleId::Vba,
     "😀",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Start, "😀", 0, 4)},
    {"VbaMultiplicationSign",
     CodeStyleId::Vba,
     "a×b",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Character, "×", 1, 2)},
    {"VbaArabicIndicDigit",
     CodeStyleId::Vba,
     "a\u0661",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Character, "\u0661", 1, 2)},
    {"GambasStartsWithUnderscore", CodeStyleId::Gambas, "_Count", "Integer", "$"},
    {"GambasStartsWithADigit",
     CodeStyleId::Gambas,
     "1abc",
     "Integer",
     "$",
     {},
     refused(Part::Name, Rule::Start, "1", 0, 4)},
    {"GambasDollarInTheName",
     CodeStyleId::Gambas,
     "a$b",
     "Integer",
     "$",
     {},
     refused(Part::Name, Rule::Character, "$", 1, 1)},
    {"GambasAccentedLetter",
     CodeStyleId::Gambas,
     "Année",
     "Integer",
     "$",
     {},
     refused(Part::Name, Rule::Character, "é", 3, 2)},
    {"GambasSpaceInside",
     CodeStyleId::Gambas,
     "First Name",
     "Integer",
     "$",
     {},
     refused(Part::Name, Rule::Character, " ", 5, 1)},
    // Reserved words, in any case.
    {"VbaDim",
     CodeStyleId::Vba,
     "Dim",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Keyword, "Dim", 0, 3)},
    {"VbaSubInSmallLetters",
     CodeStyleId::Vba,
     "sub",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Keyword, "sub", 0, 3)},
    {"VbaEndInCapitals",
     CodeStyleId::Vba,
     "END",
     "Long",
     "m_",
     {},
     refused(Part::Name, Rule::Keyword, "END", 0, 3)},
    {"VbaAKeywordInsideAName", CodeStyleId::Vba, "DimCount"},
    {"GambasSub",
     CodeStyleId::Gambas,
     "Sub",
     "Integer",
     "$",
     {},
     refused(Part::Name, Rule::Keyword, "Sub", 0, 3)},
    // A name of the list, compared in any case; the first one that matches is named.
    {"VbaSameNameInTheList",
     CodeStyleId::Vba,
     "Count",
     "Long",
     "m_",
     {"Title", "Count"},
     refused(Part::Name, Rule::Taken, "Count", 0, 5, 1)},
    {"VbaSameNameInOtherCase",
     CodeStyleId::Vba,
     "COUNT",
     "Long",
     "m_",
     {"count"},
     refused(Part::Name, Rule::Taken, "count", 0, 5, 0)},
    {"VbaAccentedLetterInOtherCase",
     CodeStyleId::Vba,
     "ANNÉE",
     "Long",
     "m_",
     {"Année"},
     refused(Part::Name, Rule::Taken, "Année", 0, 6, 0)},
    {"VbaOtherLetterIsNoClash", CodeStyleId::Vba, "Anne", "Long", "m_", {"Année", "Anna"}},
    {"GambasSameNameInOtherCase",
     CodeStyleId::Gambas,
     "count",
     "Integer",
     "$",
     {"Count"},
     refused(Part::Name, Rule::Taken, "Count", 0, 5, 0)},
    // Every field has a type.
    {"VbaEmptyType",
     CodeStyleId::Vba,
     "Count",
     "",
     "m_",
     {},
     refused(Part::Type, Rule::Missing, "")},
    {"GambasBlankType",
     CodeStyleId::Gambas,
     "Count",
     "  ",
     "$",
     {},
     refused(Part::Type, Rule::Missing, "", 0, 2)},
    // The prefix starts the field's name; Gambas's fields may hold "$" anywhere.
    {"VbaPrefixStartsWithUnderscore",
     CodeStyleId::Vba,
     "Count",
     "Long",
     "_m",
     {},
     refused(Part::Prefix, Rule::Start, "_", 0, 2)},
    {"VbaPrefixStartsWithADigit",
     CodeStyleId::Vba,
     "Count",
     "Long",
     "1_",
     {},
     refused(Part::Prefix, Rule::Start, "1", 0, 2)},
    {"VbaPrefixWithDollar",
     CodeStyleId::Vba,
     "Count",
     "Long",
     "m$",
     {},
     refused(Part::Prefix, Rule::Character, "$", 1, 1)},
    {"VbaPrefixWithASpace",
     CodeStyleId::Vba,
     "Count",
     "Long",
     "m ",
     {},
     refused(Part::Prefix, Rule::Character, " ", 1, 1)},
    {"VbaNoPrefix",
     CodeStyleId::Vba,
     "Count",
     "Long",
     "",
     {},
     refused(Part::Prefix, Rule::NoPrefix, "")},
    {"GambasDollarPrefixes", CodeStyleId::Gambas, "Count", "Integer", "$s"},
    {"GambasDollarInsideThePrefix", CodeStyleId::Gambas, "Count", "Integer", "m$"},
    {"GambasUnderscorePrefix", CodeStyleId::Gambas, "Count", "Integer", "_"},
    {"GambasQuestionMarkInsideThePrefix", CodeStyleId::Gambas, "Count", "Integer", "m?"},
    {"GambasQuestionMarkFirstInThePrefix",
     CodeStyleId::Gambas,
     "Count",
     "Integer",
     "?m",
     {},
     refused(Part::Prefix, Rule::Start, "?", 0, 2)},
    {"GambasPrefixWithAHyphen",
     CodeStyleId::Gambas,
     "Count",
     "Integer",
     "$-",
     {},
     refused(Part::Prefix, Rule::Character, "-", 1, 1)},
    // The default style writes what it is given.
    {"SubAnyName", CodeStyleId::SubGetSet, "First Name", "", "", {"first name"}},
    {"SubDigitFirst", CodeStyleId::SubGetSet, "1abc"},
    {"SubKeyword", CodeStyleId::SubGetSet, "Dim", "Long", "m_", {"Dim"}},
    {"SubEmptyName", CodeStyleId::SubGetSet, ""},
};

class NameRules : public testing::TestWithParam<RuleCase>
{
};

TEST_P(NameRules, RefuseWhatTheLanguageRefuses)
{
    const RuleCase& c = GetParam();
    std::vector<TProperty> list;
    for (const std::string& name : c.list)
        list.push_back(record(name, "Long", "", {}, true, true, true));
    const TProperty p = record(c.name, c.type, "", {"gets/sets"}, true, true, true, c.prefix);
    EXPECT_EQ(refusedPart(codeStyle(c.style), p, list), c.refused);
    // The same with the list's names looked up, as a table read row by row does.
    EXPECT_EQ(refusedPart(codeStyle(c.style), p, ListNames(codeStyle(c.style), list)), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameRules, testing::ValuesIn(ruleCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The name comes first, then the type, the prefix and the help lines: the first part at fault
// is the one the window selects.
TEST(NameRules, NameTheFirstPartAtFault)
{
    const CodeStyle& vba = codeStyle(CodeStyleId::Vba);
    const TProperty all = record("a b", "", "", {"more _"}, true, true, true, "");
    EXPECT_EQ(refusedPart(vba, all), (RefusedPart{Part::Name, Rule::Character, 0, " ", 1, 1}));
    TProperty rest = all;
    rest.Description = "Count";
    EXPECT_EQ(refusedPart(vba, rest), (RefusedPart{Part::Type, Rule::Missing}));
    rest.AType = "Long";
    EXPECT_EQ(refusedPart(vba, rest), (RefusedPart{Part::Prefix, Rule::NoPrefix}));
    rest.APrefix = "m_";
    EXPECT_EQ(refusedPart(vba, rest), (RefusedPart{Part::HelpLine, Rule::Continues, 0, "_"}));
}

// Names added one by one are found in any case, by the first property that has them.
TEST(NameRules, FindTheFirstPropertyOfAName)
{
    ListNames names(codeStyle(CodeStyleId::Vba));
    EXPECT_FALSE(names.find("Count").has_value());
    for (const char* name : {"Count", "Title", "COUNT", "Ann\u00E9e"})
        names.add(name);
    const auto found = [&](std::string_view name) {
        const std::optional<ListNames::Entry> entry = names.find(name);
        return entry ? std::to_string(entry->index) + " " + std::string(entry->name) : "none";
    };
    EXPECT_EQ(found("count"), "0 Count");
    EXPECT_EQ(found("TITLE"), "1 Title");
    EXPECT_EQ(found("ANN\u00C9E"), "3 Ann\u00E9e");
    EXPECT_EQ(found("Counts"), "none");
    EXPECT_EQ(found("Anne"), "none");
}

TEST(NameRules, CompareNamesAsTheLanguageDoes)
{
    const CodeStyle& vba = codeStyle(CodeStyleId::Vba);
    EXPECT_TRUE(sameName(vba, "Count", "cOUNT"));
    EXPECT_TRUE(sameName(vba, "ÆØÅ", "æøå"));
    EXPECT_TRUE(sameName(vba, "ΣΟΦΙΑ", "σοφια"));
    EXPECT_FALSE(sameName(vba, "Count", "Counts"));
    EXPECT_FALSE(sameName(vba, "Counts", "Count"));
    EXPECT_FALSE(sameName(vba, "Anne", "Année"));
    // The default style writes each name as given, and its code tells them apart.
    EXPECT_FALSE(sameName(defaultCodeStyle(), "Count", "count"));
    EXPECT_TRUE(sameName(defaultCodeStyle(), "Count", "Count"));
}

} // namespace
