// The physics time: it moves by one fixed step per physics step, stands still at time scale 0 and between
// steps, and follows the scaled clock.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace {

TEST(PhysicsTime, MovesOneFixedStepPerPhysicsStepOnScaledTime)
{
    engine::AppOptions options;
    options.headless = true;
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    engine::Time::Reset();
    int steps = 0;
    double seenInStep = -1.0;
    app.AddStage(engine::FrameStage::FixedStep, [&] {
        ++steps;
        seenInStep = engine::Time::FixedTime();
    });

    EXPECT_EQ(engine::Time::FixedTime(), 0.0);
    for (int i = 0; i < 60; ++i)
        app.RunFrame();
    EXPECT_NEAR(engine::Time::FixedTime(), steps * static_cast<double>(engine::Time::FixedDeltaTime), 1e-9);
    EXPECT_EQ(seenInStep, engine::Time::FixedTime()) << "a step sees its own start";
    EXPECT_LE(engine::Time::FixedTime(), engine::Time::TimeSinceStart() + 1e-9);
    EXPECT_GT(engine::Time::FixedTime(), engine::Time::TimeSinceStart() - engine::Time::FixedDeltaTime);

    engine::Time::SetTimeScale(0.0f);
    const double paused = engine::Time::FixedTime();
    for (int i = 0; i < 30; ++i)
        app.RunFrame();
    EXPECT_EQ(engine::Time::FixedTime(), paused);

    engine::Time::SetTimeScale(1.0f);
    app.Stop();
    engine::Time::Reset();
    EXPECT_EQ(engine::Time::FixedTime(), 0.0);
}

} // namespace
