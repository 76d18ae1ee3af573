/*
 * Checks the cell arithmetic on integer boxes: listing their cells, testing two for overlap and
 * growing one. A size is the distance to the last cell, not a number of cells, so size 0 still
 * covers one cell. The results are flat: z comes out as 0 whatever went in.
 */
#include "game/core/utils/BoundsIntExtensions.h"

#include <gtest/gtest.h>

namespace durnhold {
namespace {

using engine::BoundsInt;
using engine::Vec3Int;

TEST(BoundsIntExtensions, CellsIncludeBothEndsInXThenYOrder)
{
    EXPECT_EQ(BoundsIntExtensions::GetAllPositions(BoundsInt({5, 7, 3}, {0, 0, 0})), (std::vector<Vec3Int>{{5, 7, 0}}));
    // Both ends count, so a size of 2 by 3 covers 3 * 4 = 12 cells.
    EXPECT_EQ(BoundsIntExtensions::GetAllPositions(BoundsInt({0, 0, 0}, {2, 3, 0})).size(), 12u);
    EXPECT_EQ(BoundsIntExtensions::GetAllPositions(BoundsInt({1, 1, 0}, {1, 1, 0})),
              (std::vector<Vec3Int>{{1, 1, 0}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}}));
    // A negative size spans the same cells from the other corner.
    EXPECT_EQ(BoundsIntExtensions::GetAllPositions(BoundsInt({2, 2, 0}, {-1, -1, 0})),
              BoundsIntExtensions::GetAllPositions(BoundsInt({1, 1, 0}, {1, 1, 0})));
}

TEST(BoundsIntExtensions, IntersectsWhenACellIsShared)
{
    struct Case {
        BoundsInt a, b;
        bool shared;
    };
    const Case cases[] = {
        {BoundsInt({0, 0, 0}, {2, 2, 0}), BoundsInt({2, 0, 0}, {2, 2, 0}), true},  // the column x = 2
        {BoundsInt({0, 0, 0}, {2, 2, 0}), BoundsInt({3, 0, 0}, {2, 2, 0}), false},
        {BoundsInt({0, 0, 0}, {2, 2, 0}), BoundsInt({0, 3, 0}, {2, 2, 0}), false},
        {BoundsInt({4, 4, 0}, {0, 0, 0}), BoundsInt({0, 0, 0}, {4, 4, 0}), true},  // a one-cell box on a corner
        {BoundsInt({4, 5, 0}, {0, 0, 0}), BoundsInt({0, 0, 0}, {4, 4, 0}), false},
    };
    for (const auto& c : cases) {
        // Asked both ways round, because sharing a cell cannot depend on the order of the boxes.
        EXPECT_EQ(BoundsIntExtensions::Intersects(c.a, c.b), c.shared);
        EXPECT_EQ(BoundsIntExtensions::Intersects(c.b, c.a), c.shared);
    }
}

TEST(BoundsIntExtensions, ExpandGrowsTowardTheSignOfEachComponent)
{
    // The -2 moves the origin to x = -2 and widens 4 to 6; the 3 leaves y alone and makes the
    // height 7.
    EXPECT_EQ(BoundsIntExtensions::Expand(BoundsInt({0, 0, 0}, {4, 4, 0}), {-2, 3, 0}), BoundsInt({-2, 0, 0}, {6, 7, 0}));
    EXPECT_EQ(BoundsIntExtensions::Expand(BoundsInt({1, 1, 5}, {0, 0, 2}), {1, -1, 9}), BoundsInt({1, 0, 0}, {1, 1, 0}));
    // 3 + 4, with z left out.
    EXPECT_EQ(BoundsIntExtensions::GetAbsoluteDistance({-3, 4, 100}), 7);
}

} // namespace
} // namespace durnhold
