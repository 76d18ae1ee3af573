/*
 * Checks the helpers that list the points strictly inside a circle, and the rotation of a 2D
 * vector. The integer form lists whole cells; the float form walks a lattice with a given step and
 * either returns a new list or refills the caller's. A step that cannot move the walk forward is
 * refused with an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/utils/Vector3Extensions.h"
#include "game/core/utils/VectorExt.h"

namespace durnhold {
namespace {

TEST(Vector3Extensions, IntegerCircleKeepsCellsStrictlyInside)
{
    const auto points = Vector3Extensions::GetCirclePoints(engine::Vec3Int{0, 0, 0}, 2);
    std::vector<engine::Vec3Int> expected;
    // The corner (1, 1) has a squared distance of 2, below 4, so the whole 3 by 3 block belongs,
    // with y running fastest.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            expected.emplace_back(x, y, 0);
    EXPECT_EQ(points, expected); // (2, 0) lies on the circle and is left out
    EXPECT_EQ(Vector3Extensions::GetCirclePoints(engine::Vec3Int{7, -3, 0}, 1), (std::vector<engine::Vec3Int>{{7, -3, 0}}));
    EXPECT_TRUE(Vector3Extensions::GetCirclePoints(engine::Vec3Int{0, 0, 0}, 0).empty());
    EXPECT_TRUE(Vector3Extensions::GetCirclePoints(engine::Vec3Int{0, 0, 0}, -4).empty());
    // 81 cells lie within or on radius 5; the 12 on the circle, such as (5, 0) and (3, 4), are
    // left out.
    EXPECT_EQ(Vector3Extensions::GetCirclePoints(engine::Vec3Int{0, 0, 0}, 5).size(), 69u);
}

TEST(Vector3Extensions, FloatCircleWalksTheLatticeAndRefusesAStepThatCannotAdvance)
{
    const auto points = Vector3Extensions::GetCirclePoints(engine::Vec2{0.0f, 0.0f}, 1.0f, 0.5f);
    // Lattice from -1 in steps of 0.5: the points with a^2 + b^2 < 1.
    EXPECT_EQ(points.size(), 9u);
    // Only -0.5, 0 and 0.5 remain on each axis, which gives the 3 * 3 points above.
    for (const auto& p : points)
        EXPECT_LT(p.x * p.x + p.y * p.y, 1.0f);
    EXPECT_THROW(Vector3Extensions::GetCirclePoints(engine::Vec2{0.0f, 0.0f}, 1.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(Vector3Extensions::GetCirclePoints(engine::Vec2{0.0f, 0.0f}, 1.0f, -1.0f), std::invalid_argument);
    // A step lost in rounding at these coordinates would never end the walk.
    EXPECT_THROW(Vector3Extensions::GetCirclePoints(engine::Vec2{1.0e8f, 0.0f}, 1.0f, 1.0e-3f), std::invalid_argument);
}

TEST(Vector3Extensions, FloatCircleIntoAReusedBufferGivesTheSamePointsInTheSameOrder)
{
    const engine::Vec2 centre{3.3f, -1.7f};
    const auto fresh = Vector3Extensions::GetCirclePoints(centre, 0.2f, 0.05f);
    // Starts with a stale point, which must be gone after the call.
    std::vector<engine::Vec2> buffer{{9.0f, 9.0f}};
    Vector3Extensions::GetCirclePoints(centre, 0.2f, 0.05f, buffer);
    ASSERT_EQ(buffer.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        // Compared exactly, so both forms have to do the same arithmetic in the same order.
        EXPECT_EQ(buffer[i].x, fresh[i].x);
        EXPECT_EQ(buffer[i].y, fresh[i].y);
    }
    // An unchanged address shows that the second fill allocated no new storage.
    const auto* storage = buffer.data();
    Vector3Extensions::GetCirclePoints(centre, 0.2f, 0.05f, buffer);
    EXPECT_EQ(buffer.data(), storage) << "the disc again fits the buffer it had";
    EXPECT_EQ(buffer.size(), fresh.size());
    EXPECT_THROW(Vector3Extensions::GetCirclePoints(centre, 0.2f, 0.0f, buffer), std::invalid_argument);
    // A refused call leaves the buffer empty rather than holding the previous disc.
    EXPECT_TRUE(buffer.empty());
}

TEST(VectorExt, RotatesCounterClockwiseInDegrees)
{
    const engine::Vec2 quarter = VectorExt::Rotate({1.0f, 0.0f}, 90.0f);
    // Near rather than equal, because 90 degrees has no exact value in radians.
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_NEAR(quarter.y, 1.0f, 1e-6f);
    const engine::Vec2 back = VectorExt::Rotate({0.0f, 2.0f}, -90.0f);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);
}

} // namespace
} // namespace durnhold
