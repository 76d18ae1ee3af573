// The hero dash in a headless run, unlocked by its relic as the relic window grants it: nothing for a hero
// standing still, a bonus of 2 on the moving-speed modifier for 5 s of which only that is taken back, the
// bar draining through the dash and filling through the cooldown, the bonus taken back when the run ends
// mid-dash, and a cooldown or dash time of 0 that never divides by it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/dash/HeroDashDescription.h"
#include "game/abilities/dash/HeroDashEntity.h"
#include "game/abilities/dash/HeroDashUI.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/interfaces/IRelicInput.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/units/UnitEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

class HeroDashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Run = m_Game.StartRun();
        ASSERT_NE(m_Run, nullptr) << "the run came up";
        m_Game.Frames(30); // the run's scene becomes the active one: its clock starts
        m_Player = &m_Run->Context()->Resolve<PlayerEntity>();
        m_Dash = m_Player->GetAbility<HeroDashEntity>();
        ASSERT_NE(m_Dash, nullptr);
        m_Description = m_Dash->Description();
        ASSERT_NE(m_Description, nullptr) << "the hero's description lists the dash";
        m_Hero = m_Dash->Hero();
        ASSERT_NE(m_Hero, nullptr);
        m_Hero->SetActive(true); // off the Spider, walking
        // The dash refuses to start while the time scale is 0, so a paused run would make the
        // tests fail for the wrong reason.
        ASSERT_GT(engine::Time::TimeScale(), 0.0f);
        EXPECT_FALSE(m_Description->IsUnlocked()) << "locked until its relic is found";
        m_Run->Context()->Resolve<IRelicGrants>().GrantAbility(*m_Description);
        ASSERT_TRUE(m_Dash->IsUnlockedHere());
        m_Bar = m_Run->FindFirst<HeroDashUI>();
        ASSERT_NE(m_Bar, nullptr) << "the hero carries the dash's bar";
        m_Progress = m_Dash->OnUpdateProgress.AddScoped([this](float p) { m_Shown.push_back(p); });
    }

    // The direction has to be set before the input is raised, since a hero without one does not
    // dash. The press goes through the same input event the ability listens to, so it also shows
    // whether it is still subscribed.
    void Press()
    {
        m_Hero->Move({1.0f, 0.0f}); // the last move had a direction
        m_Run->Context()->Resolve<IRelicInput>().OnRelicInput().Raise(0);
    }
    // Rounds to the nearest frame, because a quotient such as 119.99 cut to a whole number would
    // lose one.
    void Seconds(float seconds) { m_Game.Frames(static_cast<int>(std::lround(seconds / testsupport::HeadlessGame::FrameTime))); }
    // Progress lies between 0 and 1, so -1 cannot be mistaken for a report.
    float Shown() const { return m_Shown.empty() ? -1.0f : m_Shown.back(); }

    // Declared first and so destroyed last: the pointers below lead into its run.
    testsupport::HeadlessGame m_Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* m_Run = nullptr;
    PlayerEntity* m_Player = nullptr;
    HeroDashEntity* m_Dash = nullptr;
    HeroDashDescription* m_Description = nullptr;
    UnitEntity* m_Hero = nullptr;
    HeroDashUI* m_Bar = nullptr;
    std::vector<float> m_Shown;
    // Declared after m_Shown, so the connection is cut before the vector its callback writes to is
    // destroyed.
    engine::ScopedConnection m_Progress;
};

TEST_F(HeroDashTest, AHeroStandingStillDoesNotDashAndStartsNoCooldown)
{
    m_Hero->Move({0.0f, 0.0f});
    m_Game.Frames(20); // long enough for the stop curve to end
    ASSERT_FLOAT_EQ(m_Hero->MovingDirection().SqrLength(), 0.0f);
    const double before = m_Dash->LastUseTime();
    m_Run->Context()->Resolve<IRelicInput>().OnRelicInput().Raise(0);
    EXPECT_FALSE(m_Dash->IsActive());
    EXPECT_EQ(m_Dash->LastUseTime(), before) << "no cooldown started";
    EXPECT_FLOAT_EQ(m_Hero->MovingSpeedModifier(), 0.0f);
    EXPECT_TRUE(m_Dash->CanBeUsed());
}

TEST_F(HeroDashTest, TheBonusLastsFiveSecondsAndOnlyItIsTakenBackWhileTheBarDrainsThenFills)
{
    EXPECT_EQ(HeroDashButton::HeroDashEntity.Get(), m_Dash) << "the touch button reaches the unlocked dash";
    engine::Time::SetTimeScale(0.0f);
    Press();
    EXPECT_FALSE(m_Dash->IsActive()) << "refused while paused";
    engine::Time::SetTimeScale(1.0f);
    Press();
    ASSERT_TRUE(m_Dash->IsActive());
    EXPECT_FLOAT_EQ(m_Dash->CurrentSpeedModifier(), 2.0f);
    EXPECT_FLOAT_EQ(m_Hero->MovingSpeedModifier(), 2.0f) << "three times the speed";
    // Makes two ways of ending the dash differ: subtracting its 2 from 2.5 leaves 0.5, while
    // restoring the value from before the dash would give 0 and wipe out the other bonus.
    m_Hero->SetMovingSpeedModifier(m_Hero->MovingSpeedModifier() + 0.5f); // another bonus meanwhile
    Press();
    EXPECT_FLOAT_EQ(m_Hero->MovingSpeedModifier(), 2.5f) << "no second dash while one runs";

    Seconds(2.5f);
    EXPECT_NEAR(Shown(), 0.5f, 0.01f) << "half the dash still to come";
    // The full bar is 0.9 wide, so half of it is 0.45.
    EXPECT_NEAR(m_Bar->BarWidthNow(), 0.45f, 0.01f);
    // Brings the dash to 4.9 s, just short of its 5 s; the 0.2 s after that take it to 5.1 s, just
    // past the end.
    Seconds(2.4f);
    EXPECT_TRUE(m_Dash->IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(m_Dash->IsActive());
    EXPECT_FLOAT_EQ(m_Hero->MovingSpeedModifier(), 0.5f) << "only the dash's own bonus is taken back";
    m_Game.Frames(1);
    // The cooldown counts from the press, not from the end of the dash: 5.1 s and one frame of
    // 0.02 s are 5.12 s, or 0.512 of the 10 s.
    EXPECT_NEAR(Shown(), 0.51f, 0.015f) << "about 5 of the 10 s of cooldown gone";
    Press();
    EXPECT_FALSE(m_Dash->IsActive()) << "the cooldown still runs";
    Seconds(5.0f);
    EXPECT_NEAR(Shown(), 1.0f, 0.01f) << "full at 10 s";
    EXPECT_NEAR(m_Bar->BarWidthNow(), 0.9f, 0.01f);
    // The dash is 10.12 s old by now, so the cooldown is over and the number of reports must stay
    // as it is.
    const size_t reported = m_Shown.size();
    m_Game.Frames(5);
    EXPECT_EQ(m_Shown.size(), reported) << "once ready the bar is left alone";
    Press();
    EXPECT_TRUE(m_Dash->IsActive()) << "ready again";
}

TEST_F(HeroDashTest, EndingTheRunMidDashTakesTheBonusBackAndLocksTheDash)
{
    Press();
    ASSERT_TRUE(m_Dash->IsActive());
    Seconds(1.0f);
    // The dash is 1 s into its 5 s, so the bonus is still on the hero and Dispose itself has to
    // take it off.
    m_Dash->Dispose();
    EXPECT_FLOAT_EQ(m_Hero->MovingSpeedModifier(), 0.0f);
    EXPECT_FALSE(m_Dash->IsActive());
    EXPECT_FALSE(m_Description->IsUnlocked()) << "each run starts with the dash locked";
    EXPECT_EQ(HeroDashButton::HeroDashEntity.Get(), nullptr);
    m_Run->Context()->Resolve<IRelicInput>().OnRelicInput().Raise(0);
    EXPECT_FALSE(m_Dash->IsActive()) << "no longer listening";
}

TEST_F(HeroDashTest, ACooldownOrDashTimeOfZeroOrLessNeverDividesByIt)
{
    // A cooldown of 0, a dash time of 0, and both negative. The second case comes moments after
    // the first has dashed and has a 10 s cooldown, so its press works only if the last use is
    // forgotten between cases.
    struct Case {
        float cooldown, time;
    } cases[] = {{0.0f, 5.0f}, {10.0f, 0.0f}, {-1.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown);
        // Locks the dash and stops it listening, so each case goes through unlocking again with
        // its own values.
        m_Dash->Dispose();
        m_Description->Cooldown = c.cooldown;
        m_Description->Time = c.time;
        m_Dash->SetDescription(*m_Description);
        m_Run->Context()->Resolve<IRelicInput>().OnRelicInput().Raise(0); // not listening until unlocked again
        m_Description->SetIsUnlocked(true);
        // Drops the reports of the case before, so the range check below sees this one's alone.
        m_Shown.clear();
        m_Game.Frames(2);
        Press();
        EXPECT_TRUE(m_Dash->IsActive());
        m_Game.Frames(3);
        ASSERT_FALSE(m_Shown.empty());
        for (float p : m_Shown)
            EXPECT_TRUE(p >= 0.0f && p <= 1.0f) << p; // false for NaN
        // Only the first case, with 5 s, is still running after three frames.
        EXPECT_EQ(m_Dash->IsActive(), c.time > 0.0f) << "a dash of no length ends at the next tick";
        // Three frames are 0.06 s, so a 10 s cooldown stands at 0.006. A cooldown of 0 or less
        // reads as full at once, even in the first case, where the dash is still running: Progress
        // follows the cooldown, not the dash.
        EXPECT_NEAR(m_Dash->Progress(), c.cooldown > 0.0f ? 0.06f / c.cooldown : 1.0f, 1e-4f);
    }
}

} // namespace
} // namespace durnhold
