#include "propertylist.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Three records that differ in every field, so a record that lands in the wrong place or
// loses a field is seen.
TPropertyList threeRecords()
{
    TPropertyList list;
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        TProperty& p = list.append();
        p.Description = names[i];
        p.DefaultValue = std::to_string(i);
        p.AType = std::string("T") + names[i];
        p.APrefix = std::string(i + 1, '_');
        p.ARead = i != 0;
        p.AWrite = i != 1;
        p.ATest = i == 2;
        for (int h = 0; h <= i; ++h)
            p.Help.push_back(std::string(names[i]) + " help " + std::to_string(h));
    }
    return list;
}

std::vector<std::string> names(const TPropertyList& list)
{
    std::vector<std::string> out;
    for (const TProperty& p : list)
        out.push_back(p.Description);
    return out;
}

} // namespace

TEST(PropertyList, AppendGivesAnEmptyRecordAtTheEnd)
{
    TPropertyList list = threeRecords();
    TProperty& added = list.append();
    EXPECT_EQ(added, TProperty{});
    EXPECT_EQ(list.count(), 4u);
    EXPECT_EQ(&list.at(3), &added);
}

TEST(PropertyList, RemoveMovesLaterRecordsDownWithAllTheirFields)
{
    struct Case
    {
        std::size_t index;
        std::vector<std::string> remaining;
    };
    const Case cases[] = {{0, {"B", "C"}}, {1, {"A", "C"}}, {2, {"A", "B"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const TPropertyList original = threeRecords();
        TPropertyList list = original;
        list.removeAt(c.index);
        ASSERT_EQ(names(list), c.remaining);
        // Every survivor equals its original record, help lines included.
        for (std::size_t i = 0; i < list.count(); ++i) {
            const std::size_t from = i < c.index ? i : i + 1;
            EXPECT_EQ(list.at(i), original.at(from));
        }
    }
}

TEST(PropertyList, RemoveTheOnlyRecordLeavesTheListEmpty)
{
    TPropertyList list;
    list.append().Description = "Only";
    list.removeAt(0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.begin(), list.end());
}

TEST(PropertyList, RemoveOutsideTheListChangesNothing)
{
    TPropertyList list = threeRecords();
    EXPECT_THROW(list.removeAt(3), std::out_of_range);
    EXPECT_EQ(names(list), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(PropertyList, ClearReleasesEverythingAndIsHarmlessWhenEmpty)
{
    TPropertyList list = threeRecords();
    list.clear();
    EXPECT_EQ(list.count(), 0u);
    list.clear();
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.append(), TProperty{}); // nothing of the old records comes back
}

TEST(PropertyList, EqualNamesAreKeptSeparately)
{
    TPropertyList list;
    list.append().Description = "Same";
    list.append().Description = "Same";
    EXPECT_EQ(names(list), (std::vector<std::string>{"Same", "Same"}));
}
