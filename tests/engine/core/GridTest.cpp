/*
 * Checks that Grid and Random refuse bad arguments with std::out_of_range while values at the edge
 * of the allowed range still work.
 */
#include "engine/core/Grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Grid, AccessOutsideTheGridThrows)
{
    Grid grid(3, 2, 9);
    EXPECT_EQ(grid.Columns(), 3);
    EXPECT_EQ(grid.Rows(), 2);
    grid.Set(2, 1, 4);
    EXPECT_EQ(grid.At(2, 1), 4);
    EXPECT_EQ(grid.At(0, 0), 9);
    // In a grid of 3 by 2 the last cell is (2, 1), so each pair breaks one bound alone.
    for (auto [x, y] : {std::pair{3, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_THROW((void)grid.At(x, y), std::out_of_range);
        EXPECT_THROW(grid.Set(x, y, 1), std::out_of_range);
    }
    EXPECT_THROW(Grid(-1, 2), std::out_of_range);
    EXPECT_THROW((void)Grid().At(0, 0), std::out_of_range);
}

TEST(Random, CheckedRangeGivesMinForAnEmptyRangeAndThrowsForAReversedOne)
{
    Random random(7);
    EXPECT_EQ(random.RangeChecked(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is exclusive: these draws can give -1, 0 or 1.
        const int v = random.RangeChecked(-1, 2);
        EXPECT_GE(v, -1);
        EXPECT_LT(v, 2);
    }
    EXPECT_THROW(random.RangeChecked(5, 4), std::out_of_range);
}

} // namespace
} // namespace engine
