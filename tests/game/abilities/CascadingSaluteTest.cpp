// The cascading salute in a headless run: a salvo on a hit that takes the hull down across the threshold,
// none on other hits, one cooldown between two salvos, none on the killing blow, and locked again at the end
// of the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/salute/CascadingSaluteDescription.h"
#include "game/abilities/salute/CascadingSaluteEntity.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Damages the hull through its health entity and tells a salvo by the salute's trigger time, so no
// test has to look for projectiles.
class CascadingSaluteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Run = m_Game.StartRun();
        ASSERT_NE(m_Run, nullptr) << "the run came up";
        m_Spider = &m_Run->Context()->Resolve<SpiderEntity>();
        m_Salute = m_Run->Context()->Resolve<PlayerEntity>().GetAbility<CascadingSaluteEntity>();
        ASSERT_NE(m_Salute, nullptr);
        m_Description = dynamic_cast<CascadingSaluteDescription*>(m_Salute->AbilityDescription());
        ASSERT_NE(m_Description, nullptr) << "the hero's description lists the salute";
        ASSERT_NE(m_Description->AttackAction, nullptr) << "the salvo's tree loaded";
    }

    // Puts the hull at `from` of 100 and hits it down to `to`; answers whether a salvo left.
    bool Hit(float from, float to)
    {
        HealthEntity& hull = m_Spider->HealthInternal();
        // Each hit sets its own starting health, whatever the one before left. With a maximum of
        // 100, the quarter that matters is 25.
        hull.SetHealth(100.0f, from);
        const double before = m_Salute->LastTimeTrigger();
        HealthChangeContext hit;
        // Damage is a negative delta: 30 to 20 gives -10, while 20 to 30 gives +10 and is a heal.
        hit.Delta = to - from;
        hull.Change(hit);
        // No frame runs in between, so only a trigger set off during the change itself is noticed.
        return m_Salute->LastTimeTrigger() != before;
    }

    // The pointers below refer to objects of this game's run and are not owned here.
    testsupport::HeadlessGame m_Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* m_Run = nullptr;
    SpiderEntity* m_Spider = nullptr;
    CascadingSaluteEntity* m_Salute = nullptr;
    CascadingSaluteDescription* m_Description = nullptr;
};

TEST_F(CascadingSaluteTest, OnlyAStrictDownwardCrossingOfAQuarterFiresAndOnlyOncePerCooldown)
{
    EXPECT_FALSE(Hit(30, 20)) << "locked until its relic is found";
    m_Description->SetIsUnlocked(true);
    // The refused hit above must not have started the cooldown.
    EXPECT_TRUE(m_Salute->CanTrigger()) << "possible from the first seconds of the run";
    EXPECT_FLOAT_EQ(m_Salute->AccumulateParameter(m_Description->FragmentationParam), 1.0f);

    struct Case {
        float from, to;
    };
    // In turn: a start on the threshold rather than above it, a hit that reaches 25 without
    // passing it, one that begins below it, and a rise.
    for (const Case c : {Case{25, 20}, Case{30, 25}, Case{20, 10}, Case{20, 30}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        EXPECT_FALSE(Hit(c.from, c.to));
    }
    EXPECT_TRUE(Hit(30, 20));
    const double first = m_Salute->LastTimeTrigger();
    EXPECT_FALSE(Hit(30, 20)) << "a crossing in the cooldown is lost";

    // The two waits bracket the 90 s cooldown, at 89.5 s and 90.1 s after the first salvo. The
    // refused hits must not restart it, or the last one would be refused as well.
    ASSERT_TRUE(m_Game.RunUntil([&] { return engine::Time::TimeSinceLevelLoad() > first + 89.5; }, 20000));
    EXPECT_FALSE(Hit(30, 20)) << "not before 90 s";
    ASSERT_TRUE(m_Game.RunUntil([&] { return engine::Time::TimeSinceLevelLoad() > first + 90.1; }, 2000));
    EXPECT_TRUE(Hit(30, 20)) << "healed and hit below again after the cooldown";
}

TEST_F(CascadingSaluteTest, TheKillingBlowFiresNothingAndTheEndOfTheRunLocksItAgain)
{
    m_Description->SetIsUnlocked(true);
    // This hit passes 25 on its way down too, so it is the death of the hull that holds the salvo
    // back.
    EXPECT_FALSE(Hit(30, -10));
    EXPECT_FALSE(m_Spider->HealthInternal().IsAlive());
    m_Salute->Dispose();
    EXPECT_FALSE(m_Description->IsUnlocked());
    // Hit puts the hull back to 30 first, so by its numbers this crossing would qualify.
    EXPECT_FALSE(Hit(30, 20)) << "no longer watching the hull";
}

} // namespace
} // namespace durnhold
