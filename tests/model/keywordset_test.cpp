#include "model/styles/keywordset.h"
#include "model/styles/lexicons.h"
#include "model/text/folding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the set must answer: the word among the list, by a plain scan, as the languages compare.
bool listed(std::span<const std::string_view> words, std::string_view word)
{
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return folding::sameFolded(w, word); });
}

// Every way of spelling a keyword that a set could get wrong: in other cases, and one byte off
// in each place (a letter, a neighbour of the byte that differs only in its 0x20 bit, a byte
// beyond ASCII), one byte more or less.
std::vector<std::string> spellingsNear(std::string_view keyword)
{
    std::vector<std::string> spellings;
    std::string upper(keyword), lower(keyword);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    spellings.push_back(upper);
    spellings.push_back(lower);
    for (std::size_t at = 0; at < keyword.size(); ++at) {
        for (const char other :
             {'x', '_', '1', static_cast<char>(keyword[at] ^ 0x20), static_cast<char>(0xC3)}) {
            std::string changed(keyword);
            changed[at] = other;
            spellings.push_back(changed);
        }
        spellings.push_back(std::string(keyword.substr(0, at)));
    }
    spellings.push_back(std::string(keyword) + "x");
    spellings.push_back(std::string(keyword) + "_");
    std::string prefixed = "x";
    prefixed += keyword;
    spellings.push_back(prefixed);
    return spellings;
}

const Lexicon* const lexicons[] = {&codestyles::subLexicon, &codestyles::vbaLexicon,
                                   &codestyles::gambasLexicon, &codestyles::vbnetLexicon};

TEST(KeywordSets, AnswerAsAScanOfTheirListForEveryKeywordAndTheWordsNearIt)
{
    for (const Lexicon* lexicon : lexicons) {
        const std::span<const std::string_view> words = lexicon->keywords.words();
        ASSERT_FALSE(words.empty());
        for (const std::string_view keyword : words) {
            EXPECT_TRUE(lexicon->keywords.contains(keyword)) << keyword;
            for (const std::string& word : spellingsNear(keyword))
                EXPECT_EQ(lexicon->keywords.contains(word), listed(words, word))
                    << "near " << keyword << ": " << word;
        }
    }
}

TEST(KeywordSets, TakeNoWordOfAnotherLengthOrNone)
{
    const KeywordSet& vba = codestyles::vbaLexicon.keywords;
    EXPECT_FALSE(vba.contains(""));
    EXPECT_TRUE(vba.contains("VB_INVOKE_PROPERTYPUTREF"));   // the longest keyword
    EXPECT_FALSE(vba.contains("VB_Invoke_PropertyPutRefs")); // one byte longer than any
    EXPECT_FALSE(vba.contains(std::string(4096, 'a')));
    EXPECT_FALSE(KeywordSet().contains("If"));
    EXPECT_TRUE(KeywordSet().words().empty());
}

} // namespace
