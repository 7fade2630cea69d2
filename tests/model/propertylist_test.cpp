#include "model/records/propertylist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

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

TEST(PropertyList, TakingOneMovesLaterRecordsDownWithAllTheirFields)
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
        EXPECT_EQ(list.take(c.index, 1), std::vector<TProperty>{original.at(c.index)});
        ASSERT_EQ(names(list), c.remaining);
        // Every survivor equals its original record, help lines included.
        for (std::size_t i = 0; i < list.count(); ++i) {
            const std::size_t from = i < c.index ? i : i + 1;
            EXPECT_EQ(list.at(i), original.at(from));
        }
    }
}

TEST(PropertyList, TakingTheOnlyRecordLeavesTheListEmpty)
{
    TPropertyList list;
    list.append().Description = "Only";
    list.take(0, 1);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.begin(), list.end());
}

TEST(PropertyList, TakingOneOutsideTheListChangesNothing)
{
    TPropertyList list = threeRecords();
    EXPECT_THROW(list.take(3, 1), std::out_of_range);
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

namespace {

// A step of the list as the window's undo takes it: what it does, and what puts the list back.
// Records taken out wait in the step until undo puts them back, and again the other way.
struct Step
{
    std::function<void(TPropertyList&, std::vector<TProperty>&)> apply;
    std::function<void(TPropertyList&, std::vector<TProperty>&)> revert;
};

Step moveStep(std::size_t from, std::size_t to)
{
    return {[=](TPropertyList& l, auto&) { l.move(from, to); },
            [=](TPropertyList& l, auto&) { l.move(to, from); }};
}

Step takeStep(std::size_t index, std::size_t count)
{
    return {[=](TPropertyList& l, auto& held) { held = l.take(index, count); },
            [=](TPropertyList& l, auto& held) { l.insert(index, std::exchange(held, {})); }};
}

// Records put in (a paste, a Create) named by the letters of added.
Step insertStep(std::size_t index, std::string added)
{
    return {[=](TPropertyList& l, auto& held) {
                if (held.empty())
                    for (const char c : added)
                        held.push_back(TProperty{std::string(1, c),
                                                 "",
                                                 {c + std::string(" help")},
                                                 "T",
                                                 true,
                                                 false,
                                                 true,
                                                 "m_"});
                l.insert(index, std::exchange(held, {}));
            },
            [=](TPropertyList& l, auto& held) { held = l.take(index, added.size()); }};
}

struct StepCase
{
    const char* command;
    Step step;
    std::vector<std::string> after;
};

} // namespace

// Each step, undone, gives back the list it started from, every field of every record
// included; redone, the list it made.
TEST(PropertyList, StepsUndoAndRedo)
{
    const StepCase cases[] = {
        {"move first to last", moveStep(0, 2), {"B", "C", "A"}},
        {"move last to first", moveStep(2, 0), {"C", "A", "B"}},
        {"move up one", moveStep(1, 0), {"B", "A", "C"}},
        {"move down one", moveStep(1, 2), {"A", "C", "B"}},
        {"move in place", moveStep(1, 1), {"A", "B", "C"}},
        {"take the first", takeStep(0, 1), {"B", "C"}},
        {"take the middle", takeStep(1, 1), {"A", "C"}},
        {"take the last", takeStep(2, 1), {"A", "B"}},
        {"take two", takeStep(1, 2), {"A"}},
        {"take all", takeStep(0, 3), {}},
        {"take none", takeStep(3, 0), {"A", "B", "C"}},
        {"insert at the end", insertStep(3, "XY"), {"A", "B", "C", "X", "Y"}},
        {"insert at the start", insertStep(0, "X"), {"X", "A", "B", "C"}},
        {"insert in the middle", insertStep(2, "XY"), {"A", "B", "X", "Y", "C"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.command);
        const TPropertyList before = threeRecords();
        TPropertyList list = before;
        std::vector<TProperty> held;
        c.step.apply(list, held);
        ASSERT_EQ(names(list), c.after);
        const TPropertyList after = list;

        c.step.revert(list, held);
        EXPECT_TRUE(std::equal(list.begin(), list.end(), before.begin(), before.end()));
        c.step.apply(list, held);
        EXPECT_TRUE(std::equal(list.begin(), list.end(), after.begin(), after.end()));
        c.step.revert(list, held);
        EXPECT_TRUE(std::equal(list.begin(), list.end(), before.begin(), before.end()));
    }
}

// Steps into an empty list: an insert puts the whole list back, a take of everything leaves it.
TEST(PropertyList, TakeAllAndPutBackIntoAnEmptyList)
{
    TPropertyList list = threeRecords();
    const TProperty* first = &list.at(0);
    std::vector<TProperty> all = list.take(0, 3);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(&all.front(), first); // handed over, not copied
    list.insert(0, std::move(all));
    EXPECT_EQ(&list.at(0), first);
    EXPECT_EQ(names(list), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(PropertyList, StepsOutsideTheListChangeNothing)
{
    TPropertyList list = threeRecords();
    EXPECT_THROW(list.move(3, 0), std::out_of_range);
    EXPECT_THROW(list.move(0, 3), std::out_of_range);
    EXPECT_THROW(list.insert(4, {TProperty{}}), std::out_of_range);
    EXPECT_THROW(list.take(2, 2), std::out_of_range);
    EXPECT_THROW(list.take(4, 0), std::out_of_range);
    EXPECT_THROW(list.setDefaultValue(3, "x"), std::out_of_range);
    EXPECT_EQ(names(list), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list.at(2).DefaultValue, "2");
}

TEST(PropertyList, ANewDefaultChangesThatRecordsDefaultAlone)
{
    TPropertyList list = threeRecords();
    const TPropertyList before = threeRecords();
    list.setDefaultValue(1, "TRUE");
    EXPECT_EQ(list.at(1).DefaultValue, "TRUE");
    TProperty b = list.at(1);
    b.DefaultValue = before.at(1).DefaultValue;
    EXPECT_EQ(b, before.at(1));
    EXPECT_EQ(list.at(0), before.at(0));
    EXPECT_EQ(list.at(2), before.at(2));
}
