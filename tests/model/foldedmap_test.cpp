#include "model/text/foldedmap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(FoldedMap, FindsAKeyInAnyCaseAndNoOtherText)
{
    folding::FlatMap<std::size_t> map;
    EXPECT_EQ(map.find("Count"), map.end()); // empty: no slots yet
    map.emplace("Count", 7);
    map.emplace("m_Name", 8);
    ASSERT_NE(map.find("COUNT"), map.end());
    EXPECT_EQ(map.find("cOuNt")->second, 7u);
    EXPECT_EQ(map.find("M_NAME")->second, 8u);
    EXPECT_EQ(map.find("Count")->first, "Count"); // the key as it was put in
    for (const std::string_view other : {"Coun", "Counts", "Count ", "", "m-Name"})
        EXPECT_FALSE(map.contains(other)) << other;
    EXPECT_EQ(map.size(), 2u);
}

TEST(FoldedMap, KeepsTheFirstValueOfAKeyPutInAgainInAnotherCase)
{
    folding::FlatMap<std::size_t> map;
    const auto [first, added] = map.try_emplace("Total", 1);
    EXPECT_TRUE(added);
    const auto [again, addedAgain] = map.emplace("TOTAL", 2);
    EXPECT_FALSE(addedAgain);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->second, 1u);
    ++map["total"];
    EXPECT_EQ(map.find("Total")->second, 2u);
    EXPECT_EQ(map["new"], 0u); // a new key's value is its type's default
    EXPECT_EQ(map.size(), 2u);
}

// Enough keys to grow the slots many times over, from none and from a reservation: every key
// is found with its own value after the growth, which moves them all.
TEST(FoldedMap, FindsEveryKeyWithItsValueAfterGrowing)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < 20000; ++i)
        keys.push_back("name" + std::to_string(i));
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{100}, keys.size()}) {
        folding::FlatMap<std::size_t> map;
        map.reserve(reserved);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_TRUE(map.emplace(keys[i], i).second) << keys[i];
        EXPECT_EQ(map.size(), keys.size());
        std::size_t found = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string upper = keys[i];
            for (char& c : upper)
                c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            const auto* entry = map.find(upper);
            found += entry != map.end() && entry->second == i ? 1 : 0;
        }
        EXPECT_EQ(found, keys.size()) << "reserved " << reserved;
        EXPECT_FALSE(map.contains("name20000"));
    }
}

} // namespace
