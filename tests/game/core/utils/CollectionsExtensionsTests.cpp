/*
 * Checks the sequence helpers: a walk from the middle outwards, plain and asynchronous, a
 * first-match search, a random pick, a shuffle, and the adding and dropping of empty list entries.
 * Both walks start at index count / 2 and then take pairs at a growing distance, the right-hand
 * one first. For the asynchronous walk the test holds the completion sources, so it decides when a
 * step's work ends and can look at what has started in between.
 */
#include "game/core/utils/CollectionsExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

namespace durnhold {
namespace {

using Visit = std::pair<int, int>; // index, step

// Runs the plain walk over a list holding i * 10 at index i, so that a mismatch between the
// element and the index passed with it shows up.
std::vector<Visit> Walk(int count)
{
    std::vector<int> source(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        source[static_cast<std::size_t>(i)] = i * 10;
    std::vector<Visit> visits;
    CollectionsExtensions::RubicFor(source, [&](int element, int index, int step) {
        EXPECT_EQ(element, index * 10);
        visits.emplace_back(index, step);
    });
    return visits;
}

TEST(CollectionsExtensions, RubicForGoesFromTheMiddleOutwardsInPairs)
{
    // Four elements start at 4 / 2 = 2, then come 3 and 1; the next pair would be 4 and 0, but 4
    // is outside the list, so 0 stands alone. Even counts therefore end on a single left-hand
    // element, odd ones on a full pair.
    const std::map<int, std::vector<Visit>> expected{
        {0, {}},
        {1, {{0, 0}}},
        {2, {{1, 0}, {0, 1}}},
        {3, {{1, 0}, {2, 1}, {0, 1}}},
        {4, {{2, 0}, {3, 1}, {1, 1}, {0, 2}}},
        {5, {{2, 0}, {3, 1}, {1, 1}, {4, 2}, {0, 2}}},
        {6, {{3, 0}, {4, 1}, {2, 1}, {5, 2}, {1, 2}, {0, 3}}},
        {7, {{3, 0}, {4, 1}, {2, 1}, {5, 2}, {1, 2}, {6, 3}, {0, 3}}},
    };
    for (const auto& [count, visits] : expected)
        EXPECT_EQ(Walk(count), visits) << count << " elements";
}

TEST(CollectionsExtensions, RubicForNeverReadsPastAListTheActionShrinks)
{
    std::vector<int> source{0, 1, 2, 3, 4};
    std::vector<int> indexes;
    CollectionsExtensions::RubicFor(source, [&](int, int index, int) {
        indexes.push_back(index);
        // Shrinks the list during the walk, so bounds have to be checked against the current size
        // before each read, not the size at the start.
        source.pop_back();
    });
    // 2; 3 (four left); 1 (three left); index 4 is gone by the last step, so only 0.
    EXPECT_EQ(indexes, (std::vector<int>{2, 3, 1, 0}));
}

TEST(CollectionsExtensions, RubicForStopsAtAThrowingAction)
{
    std::vector<int> source{0, 1, 2, 3};
    std::vector<int> indexes;
    EXPECT_THROW(CollectionsExtensions::RubicFor(source,
                                                 [&](int, int index, int) {
                                                     indexes.push_back(index);
                                                     // Thrown on the first half of a pair: its partner 1
                                                     // and the later 0 are not visited.
                                                     if (index == 3)
                                                         throw std::runtime_error("tier failed");
                                                 }),
                 std::runtime_error);
    EXPECT_EQ(indexes, (std::vector<int>{2, 3}));
}

TEST(CollectionsExtensions, IndexOfFindsTheFirstMatchAndStopsThere)
{
    const std::list<int> source{5, 8, 8, 9};
    int calls = 0;
    // The predicate sees 5 and the first 8, then no more, which is why two calls are expected.
    EXPECT_EQ(CollectionsExtensions::IndexOf(source, [&](int v) { ++calls; return v == 8; }), 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CollectionsExtensions::IndexOf(source, [](int v) { return v > 100; }), -1);
    EXPECT_EQ(CollectionsExtensions::IndexOf(std::vector<int>{}, [](int) { return true; }), -1);
}

TEST(CollectionsExtensions, RandomGivesTheDefaultForAnEmptySequenceAndCoversEveryElement)
{
    EXPECT_EQ(CollectionsExtensions::Random(std::vector<int>{}), 0);
    // The default of the element type, so null for pointers; a caller cannot tell an empty
    // sequence from a picked null.
    EXPECT_EQ(CollectionsExtensions::Random(std::vector<int*>{}), nullptr);
    EXPECT_EQ(CollectionsExtensions::Random(std::vector<int>{7}), 7);

    const std::list<int> source{0, 1, 2, 3};
    int hits[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++hits[CollectionsExtensions::Random(source)];
    // Each element is expected about 1000 times with a standard deviation near 27, so chance alone
    // hardly ever brings one down to 800.
    for (int h : hits)
        EXPECT_GT(h, 800);
}

TEST(CollectionsExtensions, RandomCallsDoNotRepeatEachOtherAcrossThreads)
{
    std::vector<int> source(1000);
    for (int i = 0; i < 1000; ++i)
        source[static_cast<std::size_t>(i)] = i;
    std::vector<std::vector<int>> picks(4);
    std::vector<std::thread> threads;
    // Each thread writes only to its own list, and picks is not resized while they run, so the
    // captured references stay valid.
    for (auto& out : picks)
        threads.emplace_back([&source, &out] {
            for (int i = 0; i < 32; ++i)
                out.push_back(CollectionsExtensions::Random(source));
        });
    for (auto& t : threads)
        t.join();
    // Read only after the joins. Two fair sequences of 32 picks from 1000 practically never match,
    // so a duplicate would mean threads drawing the same random numbers.
    const std::set<std::vector<int>> distinct(picks.begin(), picks.end());
    EXPECT_EQ(distinct.size(), picks.size());
}

// Mended fault: the shuffle used to re-insert into [0, count - 1), so the last element never moved and
// only some orders could come out. Every order of three must now be about equally likely.
TEST(CollectionsExtensions, RandomizeIsAnUnbiasedShuffleInWhichEveryElementMoves)
{
    engine::Random rnd(42);
    std::map<std::vector<int>, int> orders;
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> list{0, 1, 2};
        CollectionsExtensions::Randomize(list, &rnd);
        ++orders[list];
    }
    // Three elements have 3! = 6 orders; each is expected 10000 times, give or take 1000.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, rounds / 6, rounds / 60) << order[0] << order[1] << order[2];

    // Follows the last element, 4, through shuffles made without a generator passed in: each of
    // the five places should get it about 2000 times.
    int lastLandsAt[5] = {};
    for (int i = 0; i < 10000; ++i) {
        std::vector<int> list{0, 1, 2, 3, 4};
        CollectionsExtensions::Randomize(list, nullptr);
        ++lastLandsAt[std::find(list.begin(), list.end(), 4) - list.begin()];
    }
    for (int count : lastLandsAt)
        EXPECT_NEAR(count, 2000, 300);
}

TEST(CollectionsExtensions, RandomizeWithASeededSourceIsReproducible)
{
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    engine::Random first(7), second(7);
    CollectionsExtensions::Randomize(a, &first);
    CollectionsExtensions::Randomize(b, &second);
    EXPECT_EQ(a, b);
    // Sorting gives the starting list back, so the shuffle neither lost nor doubled an element.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> one{9}, none;
    CollectionsExtensions::Randomize(one, nullptr);
    CollectionsExtensions::Randomize(none, nullptr);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(CollectionsExtensions, InitAppendsEmptyEntriesAndRestoreDropsTheOnesLeftEmpty)
{
    int a = 1, b = 2;
    std::vector<int*> tiers{&a};
    // The number is how many entries to add, not the size to reach: 1 + 3 = 4. Zero and negative
    // numbers add nothing.
    CollectionsExtensions::Init(tiers, 3);
    ASSERT_EQ(tiers.size(), 4u);
    CollectionsExtensions::Init(tiers, 0);
    CollectionsExtensions::Init(tiers, -2);
    ASSERT_EQ(tiers.size(), 4u);
    // The list is now &a, null, &b, null; Restore drops the nulls and keeps the order of the rest.
    tiers[2] = &b;
    CollectionsExtensions::Restore(tiers);
    EXPECT_EQ(tiers, (std::vector<int*>{&a, &b}));

    // unique_ptr cannot be copied, so both helpers have to work with elements that can only be
    // moved.
    std::vector<std::unique_ptr<int>> owned;
    CollectionsExtensions::Init(owned, 3);
    owned[1] = std::make_unique<int>(5);
    CollectionsExtensions::Restore(owned);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(*owned[0], 5);

    // A plain int has no empty state: its zeros are values and Restore keeps them.
    std::vector<int> values;
    CollectionsExtensions::Init(values, 2);
    CollectionsExtensions::Restore(values);
    EXPECT_EQ(values, (std::vector<int>{0, 0}));
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

// Each index gets a completion source, so the test decides when its step's work finishes.
class RubicForTaskTest : public ::testing::Test {
protected:
    // The default -1 matches no index, so nothing throws. A throwing index is not recorded in
    // started, because the throw comes first. The list goes in by reference, and the tests keep it
    // alive in a local for as long as the walk runs.
    engine::async::Task<void> Walk(std::vector<int>& source, int throwAt = -1)
    {
        return CollectionsExtensions::RubicForTask(source, [this, throwAt](int element, int index) {
            EXPECT_EQ(element, index * 10);
            if (index == throwAt)
                throw std::runtime_error("no tier template");
            started.push_back(index);
            // The map creates the source on first use, and its entries stay in place as others are
            // added.
            return sources[index].GetTask();
        });
    }
    static std::vector<int> List(int count)
    {
        std::vector<int> list;
        for (int i = 0; i < count; ++i)
            list.push_back(i * 10);
        return list;
    }

    std::vector<int> started;
    std::map<int, engine::async::TaskCompletionSource<void>> sources;
};

TEST_F(RubicForTaskTest, StartsEachPairOnlyAfterThePreviousPairCompleted)
{
    std::vector<int> five = List(5);
    engine::async::Task<void> walk = Walk(five);
    EXPECT_EQ(started, std::vector<int>{2});
    // The walk continues inside SetResult, so the next pair has already started when the call
    // returns.
    sources[2].SetResult();
    EXPECT_EQ(started, (std::vector<int>{2, 3, 1})); // both of the pair in flight together
    sources[3].SetResult();
    EXPECT_EQ(started, (std::vector<int>{2, 3, 1}));
    sources[1].SetResult();
    EXPECT_EQ(started, (std::vector<int>{2, 3, 1, 4, 0}));
    sources[0].SetResult();
    // Every index has started, but the walk is complete only when both halves of the last pair
    // are.
    EXPECT_FALSE(walk.IsCompleted());
    sources[4].SetResult();
    EXPECT_TRUE(walk.IsSucceeded());

    started.clear();
    // The second walk uses the same indexes and needs sources that are not completed yet.
    sources.clear();
    std::vector<int> four = List(4);
    engine::async::Task<void> even = Walk(four);
    sources[2].SetResult();
    sources[1].SetResult();
    sources[3].SetResult();
    EXPECT_EQ(started, (std::vector<int>{2, 3, 1, 0}));
    sources[0].SetResult();
    EXPECT_TRUE(even.IsSucceeded());

    // With nothing to visit, the walk is complete as soon as it is returned.
    std::vector<int> none;
    EXPECT_TRUE(Walk(none).IsSucceeded());
}

TEST_F(RubicForTaskTest, AFailedStepFailsTheWalkOnceTheStepIsDoneAndNoLaterStepStarts)
{
    std::vector<int> five = List(5);
    engine::async::Task<void> walk = Walk(five);
    sources[2].SetResult();
    sources[3].SetException(std::make_exception_ptr(std::runtime_error("tier 3 failed")));
    EXPECT_FALSE(walk.IsCompleted()); // its partner is still running
    sources[1].SetResult();
    ASSERT_TRUE(walk.IsFaulted());
    EXPECT_EQ(started, (std::vector<int>{2, 3, 1}));
    try {
        // Result rethrows the stored exception, so type and message of the failed step survive.
        walk.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "tier 3 failed");
    }
}

TEST_F(RubicForTaskTest, AThrowingActionEndsTheWalkAtOnce)
{
    // Has to exist before the walk starts, so that the final check covers everything logged during
    // it.
    engine::ScopedCapture capture;
    std::vector<int> five = List(5);
    // Index 3 is started first, then the action throws for 1 before giving back a task. Unlike a
    // failed task, this ends the walk without waiting for 3.
    engine::async::Task<void> walk = Walk(five, 1);
    sources[2].SetResult();
    ASSERT_TRUE(walk.IsFaulted());
    EXPECT_EQ(started, (std::vector<int>{2, 3}));
    EXPECT_THROW(walk.Result(), std::runtime_error);
    sources[3].SetResult(); // left running alone; finishing later harms nothing
    EXPECT_TRUE(capture->Lines().empty());
}

} // namespace
} // namespace durnhold
