// The turn of one direction toward another: the angle is covered by the fraction along the shorter way, the
// length blends, the fraction is clamped, and the degenerate inputs stay finite.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace {

using engine::Vec2;

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }

TEST(Vec2Slerp, CoversTheAngleByTheFractionTheShorterWay)
{
    struct Case {
        Vec2 a, b;
        float t;
        float angle; // degrees of the result
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, 0.5f, 45.0f},
        {{1, 0}, {0, -1}, 0.5f, -45.0f},
        {{1, 0}, {0, 1}, 0.0f, 0.0f},
        {{1, 0}, {0, 1}, 1.0f, 90.0f},
        {{1, 0}, {0, 1}, 7.0f, 90.0f},   // clamped
        {{1, 0}, {0, 1}, -2.0f, 0.0f},   // clamped
        {{-1, 0.1f}, {-1, -0.1f}, 0.5f, 180.0f}, // across the negative x axis, not the long way round
        {{1, 0}, {-1, 0}, 0.5f, 90.0f},  // opposite: counter-clockwise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Vec2 r = Vec2::Slerp(c.a, c.b, c.t);
        float got = AngleOf(r);
        if (c.angle == 180.0f && got < 0.0f)
            got += 360.0f;
        EXPECT_NEAR(got, c.angle, 1e-3f);
    }
}

TEST(Vec2Slerp, TheLengthBlendsAndZeroVectorsStayFinite)
{
    const Vec2 r = Vec2::Slerp({2, 0}, {0, 4}, 0.5f);
    EXPECT_NEAR(r.Length(), 3.0f, 1e-4f);
    EXPECT_NEAR(AngleOf(r), 45.0f, 1e-3f);
    // A rocket's wanted direction is its target's offset: a long one turns it as a short one does.
    EXPECT_NEAR(AngleOf(Vec2::Slerp({1, 0}, {0, 100}, 0.25f)), 22.5f, 1e-3f);

    const Vec2 fromZero = Vec2::Slerp({0, 0}, {0, 2}, 0.5f);
    EXPECT_EQ(fromZero, (Vec2{0, 1}));
    const Vec2 toZero = Vec2::Slerp({2, 0}, {0, 0}, 0.25f);
    EXPECT_EQ(toZero, (Vec2{1.5f, 0}));
    const Vec2 same = Vec2::Slerp({0, 1}, {0, 1}, 0.5f);
    EXPECT_NEAR(same.x, 0.0f, 1e-6f);
    EXPECT_NEAR(same.y, 1.0f, 1e-6f);
}

} // namespace
