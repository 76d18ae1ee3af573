/*
 * Samples curves at chosen times and compares the results with values worked out by hand, covering
 * times outside the keys, infinite slopes, a curve without keys, keys out of order and a time that
 * is not a number.
 */
#include "engine/render/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(AnimationCurve, HermitePiecesThroughTheKeysWithTheirSlopes)
{
    // Flat ends make a smooth step: 0.5 in the middle, the classic 3t² - 2t³ elsewhere.
    const engine::AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    struct Case {
        // At t = 0.5 the piece of length 2 is a quarter done: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
        // Times before or after the keys hold the end values.
        float t, value;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.15625f}, {1.0f, 0.5f}, {2.0f, 1.0f}, {9.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(smooth.Evaluate(c.t), c.value, 1e-5f) << c.t;

    // Matching slopes give a straight line.
    const auto line = engine::AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    // The slope is (6 - 2) / (3 - 1) = 2, so 1.5 gives 2 + 0.5 * 2 = 3.
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.5f), 5.0f, 1e-5f);
    // The length is the time of the last key, not the span of 2 between the keys.
    EXPECT_FLOAT_EQ(line.Length(), 3.0f);
}

TEST(AnimationCurve, InfiniteSlopesStepAndOddInputsStayCalm)
{
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope on both sides of a piece holds the left value until the right key's time
    // is reached.
    const engine::AnimationCurve steps({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, inf, 0.0f}});
    EXPECT_FLOAT_EQ(steps.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(steps.Evaluate(1.0f), 3.0f);

    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Length(), 0.0f);
    // Keys given out of order are sorted.
    const engine::AnimationCurve unsorted({{2.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(unsorted.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(unsorted.Length(), 2.0f);
    // NaN compares false with everything, so a key search could run past the ends; the first key's
    // value is expected instead.
    EXPECT_FLOAT_EQ(unsorted.Evaluate(std::nanf("")), 1.0f);
}

} // namespace
