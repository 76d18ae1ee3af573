/*
 * Drives a TimeEntity by hand, one frame at a time, and checks what it reports through its events
 * and what it does to the engine's global time scale. SetUp subscribes a recorder to each of four
 * clock events, and the tests compare the recorded lists with what the frames should have
 * produced. PostInit has to come before a pause or a tick counts. The last test does without the
 * fixture and follows relic tiers through scene loads into a longer day.
 */
#include "game/core/time/TimeEntity.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/time/TimeSettings.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {
namespace {

class TimeEntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time scale is global to the process, so it is reset on both sides of a test; a clock
        // left paused would otherwise hand a scale of 0 to the next one.
        engine::Time::Reset();
        // The clock was built before this assignment, so the tests depend on it seeing later
        // changes to settings.
        settings.TimeDayInSeconds = 10.0f;
        clock.OnPauseStateChanged.Add([this](bool p) { pauseEvents.push_back(p); });
        clock.OnDayEnded.Add([this](int d) { daysEnded.push_back(d); });
        clock.OnDayTick.Add([this](float p) { dayTicks.push_back(p); });
        clock.OnTick.Add([this] { ++ticks; });
    }
    void TearDown() override { engine::Time::Reset(); }

    void Frame(float dt)
    {
        // FrameTick takes no argument and gets the frame's length from engine::Time, so the
        // engine's frame has to begin first.
        engine::Time::BeginFrame(dt);
        clock.FrameTick();
    }

    TimeSettings settings;
    // Must stay below settings, since members are initialised in the order of declaration.
    TimeEntity clock{settings};
    std::vector<bool> pauseEvents;
    std::vector<int> daysEnded;
    std::vector<float> dayTicks;
    int ticks = 0;
    // Only the addresses matter: they stand for the objects that ask for a pause.
    int windowA = 0, windowB = 0, dispatcher = 0;
};

TEST_F(TimeEntityTest, BeforeTheRunStartsPauseRequestsAreIgnoredAndNothingTicks)
{
    clock.Pause(&windowA);
    clock.Play(&windowA);
    Frame(1.0f);
    EXPECT_TRUE(pauseEvents.empty());
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(TimeEntityTest, OwnedPauseWithTwoOwners)
{
    clock.PostInit();
    clock.Pause(&windowA);
    clock.Pause(&windowA); // same owner again: no second event
    clock.Pause(&windowB);
    EXPECT_EQ(pauseEvents, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // windowA asked twice, yet one Play removes it: owners are kept once each, not counted. The
    // pause goes on because windowB still holds it.
    clock.Play(&windowA);
    EXPECT_TRUE(clock.IsPaused());
    EXPECT_EQ(pauseEvents.size(), 1u);
    clock.Play(&windowB);
    EXPECT_EQ(pauseEvents, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // A resume by an object that never paused still reports the end of a pause.
    clock.Play(&dispatcher);
    EXPECT_EQ(pauseEvents.back(), false);
    EXPECT_EQ(pauseEvents.size(), 3u);
}

TEST_F(TimeEntityTest, TutorPauseOnlyWhenTheDispatcherIsTheSoleOwner)
{
    clock.PostInit();
    clock.Pause(&dispatcher);
    EXPECT_TRUE(clock.IsTutorPause(&dispatcher));
    clock.Pause(&windowA);
    EXPECT_FALSE(clock.IsTutorPause(&dispatcher));
}

TEST_F(TimeEntityTest, FirstNightfallEndsDayZero)
{
    settings.TimeDayInSeconds = 8.0f; // steps of 1/8 add up exactly
    clock.PostInit();
    for (int i = 0; i < 8; ++i)
        Frame(1.0f);
    EXPECT_TRUE(daysEnded.empty());
    // Eight frames bring the progress to exactly 1 without ending the day; the ninth ends it, and
    // the last progress reported is 1, not 1.0625.
    Frame(0.5f);
    EXPECT_EQ(daysEnded, (std::vector<int>{0}));
    // The event carries the day that ended, 0, while the counter already stands at 1 during the
    // night.
    EXPECT_EQ(clock.DayProgress(), 1);
    EXPECT_TRUE(clock.IsNight());
    EXPECT_FLOAT_EQ(dayTicks.back(), 1.0f);
    // At night the frame still ticks but the day does not advance.
    const size_t dayTickCount = dayTicks.size();
    Frame(1.0f);
    EXPECT_EQ(dayTicks.size(), dayTickCount);
    // Eight full frames, the half one and the one at night.
    EXPECT_EQ(ticks, 10);
    clock.NextDay();
    EXPECT_FLOAT_EQ(clock.TimeProgress(), 0.0f);
    EXPECT_FALSE(clock.IsNight());
}

TEST_F(TimeEntityTest, HeldProgressAndFreezeStillTick)
{
    clock.PostInit();
    Frame(1.0f);
    clock.PauseProgress(true);
    Frame(1.0f);
    // Held progress still raises a day tick with the old value, 1 s of 10; a frozen clock raises
    // none, though OnTick goes on.
    EXPECT_FLOAT_EQ(dayTicks.back(), 0.1f);
    EXPECT_EQ(dayTicks.size(), 2u);
    clock.PauseProgress(false);
    clock.Freeze(true);
    Frame(1.0f);
    EXPECT_EQ(dayTicks.size(), 2u);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimeEntityTest, DeinitResetsToDayZeroPausedByItself)
{
    clock.PostInit();
    clock.Pause(&windowA);
    clock.NextNight();
    bool called = false;
    clock.Deinit([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(clock.DayProgress(), 0);
    EXPECT_FLOAT_EQ(clock.TimeProgress(), 0.0f);
    EXPECT_FALSE(clock.IsNight());
    // The reset clock counts as paused while the engine's scale is back at 1, so the two do not go
    // together here.
    EXPECT_TRUE(clock.IsPaused());
    EXPECT_FALSE(clock.TimeStart());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(TimeEntityRelics, EverySceneLoadSumsTheBoughtTiersIntoTheDayLength)
{
    engine::Time::Reset();
    TalentParameterTag tag, otherTag;
    ShopAbilityRelic tier1, tier2;
    tier1.Params.push_back({{&tag, 20.0f}, true});
    tier2.Params.push_back({{&otherTag, 99.0f}, false}); // another parameter counts 0 here
    tier2.Params.push_back({{&tag, 30.0f}, false});
    ShopRelicElement relic;
    relic.Tiers = {&tier1, &tier2};
    TimeSettings settings;
    settings.TimeDayInSeconds = 100.0f;
    settings.AdditiveRelics = {&relic};
    settings.TimeTag = &tag;
    engine::SceneManager scenes;
    TimeEntity clock(settings, &scenes);

    scenes.CreateScene("Menu", 1);
    EXPECT_FLOAT_EQ(clock.AdditiveTime(), 0.0f);
    // Both tiers now count, 20 + 30 = 50; with IsSumValue off, further down, only the current
    // tier's 30 remains.
    relic.CurrentTier = 2;
    scenes.CreateScene("Game", 3);
    EXPECT_FLOAT_EQ(clock.AdditiveTime(), 50.0f);
    relic.IsSumValue = false;
    scenes.CreateScene("Extra", 4);
    EXPECT_FLOAT_EQ(clock.AdditiveTime(), 30.0f);

    // The day now lasts 130 s.
    clock.PostInit();
    // 13 of 130 seconds is a tenth of the day; without the relic's 30 it would be 0.13.
    engine::Time::BeginFrame(13.0f);
    clock.FrameTick();
    EXPECT_NEAR(clock.TimeProgress(), 0.1f, 1e-6f);
}

} // namespace
} // namespace durnhold
