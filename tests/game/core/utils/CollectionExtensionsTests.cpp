/*
 * Checks three helpers over standard containers: a loop that hands each element to an action, a
 * lookup that leaves the map as it was, and a write that adds or replaces an entry.
 */
#include "game/core/utils/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace durnhold {
namespace {

TEST(CollectionExtensions, ForEachVisitsInOrderAndStopsAtAFailure)
{
    std::vector<int> seen;
    CollectionExtensions::ForEach(std::list<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    seen.clear();
    CollectionExtensions::ForEach(std::vector<int>{}, [&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());

    seen.clear();
    const std::vector<int> source{1, 2, 3, 4};
    // The exception reaches the caller unchanged. The 2 is recorded because the push comes before
    // the throw; 3 and 4 are not visited.
    EXPECT_THROW(CollectionExtensions::ForEach(source,
                                               [&](int v) {
                                                   seen.push_back(v);
                                                   if (v == 2)
                                                       throw std::runtime_error("stop");
                                               }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(CollectionExtensions, ForEachCanChangeElementsInPlace)
{
    std::vector<int> values{1, 2};
    // The action takes a reference, so this fails if ForEach hands out copies.
    CollectionExtensions::ForEach(values, [](int& v) { v *= 10; });
    EXPECT_EQ(values, (std::vector<int>{10, 20}));
}

TEST(CollectionExtensions, TryGetOrDefaultGivesTheNeutralValueAndAddsNothing)
{
    std::map<std::string, int> counts{{"kills", 4}};
    EXPECT_EQ(CollectionExtensions::TryGetOrDefault(counts, "kills"), 4);
    // A missing key gives 0, but unlike operator[] the lookup must not insert it, hence the size
    // check.
    EXPECT_EQ(CollectionExtensions::TryGetOrDefault(counts, "deaths"), 0);
    EXPECT_EQ(counts.size(), 1u);

    int target = 0;
    std::unordered_map<int, int*> pointers{{1, &target}};
    EXPECT_EQ(CollectionExtensions::TryGetOrDefault(pointers, 1), &target);
    // For pointers the default is null, so the result alone cannot tell a missing key from a
    // stored null.
    EXPECT_EQ(CollectionExtensions::TryGetOrDefault(pointers, 2), nullptr);
    EXPECT_EQ(pointers.size(), 1u);
}

TEST(CollectionExtensions, SetOrCreateAddsOrReplaces)
{
    std::map<std::string, float> values;
    CollectionExtensions::SetOrCreate(values, "speed", 1.5f);
    EXPECT_EQ(values.at("speed"), 1.5f);
    // The second write has to win, where std::map::insert would have kept 1.5.
    CollectionExtensions::SetOrCreate(values, "speed", 3.0f);
    EXPECT_EQ(values.at("speed"), 3.0f);
    EXPECT_EQ(values.size(), 1u);
}

} // namespace
} // namespace durnhold
