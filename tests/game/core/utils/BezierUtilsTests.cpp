#include "game/core/utils/BezierUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace durnhold {
namespace {

using engine::Vec3;

// De Casteljau's construction: the reference a Bezier point must match for any number of points.
Vec3 DeCasteljau(std::vector<Vec3> p, float t)
{
    for (size_t n = p.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i)
            p[i] = p[i] * (1.0f - t) + p[i + 1] * t;
    return p.empty() ? Vec3{} : p.front();
}

TEST(BezierUtils, MatchesTheCurveForThreeFourAndFivePoints)
{
    const std::vector<std::vector<Vec3>> curves{
        {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}},
        {{0, 0, 0}, {1, 3, 0}, {3, 3, 1}, {4, 0, 0}},
        // Five points: a flat weight of n - 1 on the inner points would leave the curve here.
        {{0, 0, 0}, {1, 4, 0}, {2, -2, 0}, {3, 4, 0}, {4, 0, 0}},
    };
    for (const auto& points : curves)
        for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
            const Vec3 got = BezierUtils::CalculatePoint(t, points);
            const Vec3 want = DeCasteljau(points, t);
            EXPECT_NEAR(got.x, want.x, 1e-5f);
            EXPECT_NEAR(got.y, want.y, 1e-5f);
            EXPECT_NEAR(got.z, want.z, 1e-5f);
        }
    EXPECT_EQ(BezierUtils::CalculatePoint(0.5f, {}), Vec3{});
    const std::vector<Vec3> single{{3, 4, 5}};
    EXPECT_EQ(BezierUtils::CalculatePoint(0.7f, single), (Vec3{3, 4, 5}));
}

} // namespace
} // namespace durnhold
