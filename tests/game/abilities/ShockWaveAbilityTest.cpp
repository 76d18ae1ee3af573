// The shock wave in a headless run of the whole game: refused while its own wave runs and without a tier, the
// damage over the wave's life, a stun that outlasts the wave and runs out in real time while the game is
// paused, a stunned enemy removed before its stun ends, and the end of the run mid-wave.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "game/abilities/shop/ShockWaveAbility.h"
#include "game/abilities/shop/ShockWaveAbilityDescription.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/ai/AiContext.h"
#include "game/enemies/ai/EnemyAi.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/abilities/ShopAbilityRun.h"

namespace durnhold {
namespace {

// Fixture for the player's shock wave. A test sets the tier with WaveTier(), calls Activate() and
// follows three things that end separately: the wave itself, the stuns it caused and the hit
// handler on its trigger.
class ShockWaveAbilityTest : public shopabilitytest::ShopAbilityRun<ShockWaveAbilityDescription> {
protected:
    void SetUp() override
    {
        ShopAbilityRun::SetUp();
        if (HasFatalFailure())
            return;
        foe = &Resolve<FoeEntity>();
        time = &Resolve<TimeEntity>();
        wave = PlayerAbility<ShockWaveAbility>();
        ASSERT_NE(wave, nullptr);
        ASSERT_GE(description->Relic->Tiers.size(), 1u);
        brute = engine::assets::AssetRegistry::Main()->Load<EnemyDescription>("Enemies/Brute");
        ASSERT_NE(brute, nullptr);
        game->Frames(1);
    }
    // Sets the wave's life and the stun's length. The damage is tiny, so an enemy survives the hit
    // and can be watched while stunned, yet still large enough for Hurt() to notice.
    void WaveTier(float life, float stun)
    {
        Tier(description->LifeTimeTag, life);
        Tier(description->StunTimeTag, stun);
        Tier(description->CooldownTag, 7.0f);
        Tier(description->MinimalDamageTag, 0.01f);
        Tier(description->MaximalDamageTag, 0.02f);
    }
    UnitEntity& Enemy(engine::Vec2 offset)
    {
        const engine::Vec2 at = spider->Position();
        auto* unit = dynamic_cast<UnitEntity*>(foe->CreateEnemy(brute, {at.x + offset.x, at.y + offset.y}, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    // A stun shows as IsPause on the enemy's AI context. A unit without an AI or a context, such
    // as a removed one, counts as not stunned.
    bool Stunned(const UnitEntity& unit) const
    {
        for (const auto& ai : foe->EnemyAIs())
            if (ai->Unit() == &unit)
                return ai->Context() && ai->Context()->IsPause;
        return false;
    }
    static bool Hurt(UnitEntity& unit) { return unit.Health() && unit.Health()->Current() < unit.Health()->Max(); }

    FoeEntity* foe = nullptr;
    TimeEntity* time = nullptr;
    ShockWaveAbility* wave = nullptr;
    EnemyDescription* brute = nullptr;
};

TEST_F(ShockWaveAbilityTest, RefusedWithoutATierOrASpiderAndWhileItsOwnWaveRuns)
{
    EXPECT_EQ(wave->Activate(), 0.0f) << "no tier bought";
    ShockWaveAbility alone;
    // Gets the description but no Spider. A tier is bought before its Activate(), so the missing
    // Spider is the cause of the refusal.
    alone.Inject(*description);
    WaveTier(0.5f, 0.1f);
    EXPECT_EQ(alone.Activate(), 0.0f) << "no Spider";

    std::vector<bool> reports;
    wave->Init([&](bool can) { reports.push_back(can); });
    EXPECT_EQ(wave->Activate(), 7.0f);
    // The report comes during Activate() itself, as no frame has run in between.
    EXPECT_EQ(reports, std::vector<bool>{false}) << "the wave's start says it cannot";
    EXPECT_EQ(wave->Activate(), 0.0f) << "refused mid-wave";
    CollisionTriggerBase* trigger = wave->Trigger();
    ASSERT_NE(trigger, nullptr);
    // Checked after the refused second call, which must not have added a handler of its own.
    EXPECT_EQ(trigger->HandlerEnter().size(), 1u) << "one hit handler, not two";
    ASSERT_TRUE(Within(1.0, [&] { return !wave->IsWaving(); }));
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    EXPECT_TRUE(trigger->HandlerEnter().empty());
    // Less than 7 s have passed, so Activate() does not enforce the cooldown it returns; only a
    // running wave blocks it.
    EXPECT_EQ(wave->Activate(), 7.0f) << "again once the wave is over";

    // Locked mid-wave: its end says it cannot.
    wave->SetIsLocked(true);
    ASSERT_TRUE(Within(1.0, [&] { return !wave->IsWaving(); }));
    EXPECT_EQ(reports.back(), false);
}

TEST_F(ShockWaveAbilityTest, EarlyHitsDealTheMinimalDamageAndLateOnesNearlyTheMaximal)
{
    WaveTier(1.0f, 0.1f);
    Tier(description->MinimalDamageTag, 2.0f);
    Tier(description->MaximalDamageTag, 12.0f);
    ASSERT_GT(wave->Activate(), 0.0f);
    EXPECT_FLOAT_EQ(wave->CurrentDamage(), 2.0f);
    // Damage grows over the wave's life from 2 towards 12, so 11.5 is reached only near the end,
    // and the next check makes sure the wave is still running then.
    ASSERT_TRUE(Within(1.0, [&] { return wave->CurrentDamage() > 11.5f; }));
    EXPECT_TRUE(wave->IsWaving());
}

TEST_F(ShockWaveAbilityTest, AStunOutlastsTheWaveAndAPauseOfTheGameDoesNotLengthenIt)
{
    UnitEntity& enemy = Enemy({2.0f, 0.5f});
    // The stun is five times as long as the wave, which leaves time to look at the enemy after the
    // wave is over.
    WaveTier(0.3f, 1.5f);
    ASSERT_GT(wave->Activate(), 0.0f);
    ASSERT_TRUE(Within(0.3, [&] { return Hurt(enemy); })) << "the wave reached it";
    EXPECT_TRUE(Stunned(enemy));
    ASSERT_TRUE(Within(0.5, [&] { return !wave->IsWaving(); }));
    EXPECT_TRUE(Stunned(enemy)) << "the stun outlasts the wave";

    // Only the address matters: it identifies who paused the game, so Play() gets the same one.
    const int owner = 0;
    time->Pause(&owner);
    // 1.6 s of frames is longer than the whole 1.5 s stun, so it must end within the pause if it
    // runs in real time.
    game->Frames(static_cast<int>(1.6 / testsupport::HeadlessGame::FrameTime));
    EXPECT_FALSE(Stunned(enemy)) << "the stun ran out in real time while paused";
    time->Play(&owner);
    EXPECT_EQ(wave->RunningStuns(), 0u);
}

TEST_F(ShockWaveAbilityTest, AStunnedEnemyRemovedBeforeItsStunEndsIsNotTouchedAgain)
{
    UnitEntity& enemy = Enemy({2.0f, 0.5f});
    WaveTier(0.3f, 0.6f);
    ASSERT_GT(wave->Activate(), 0.0f);
    ASSERT_TRUE(Within(0.3, [&] { return Hurt(enemy); }));
    ASSERT_GT(wave->RunningStuns(), 0u);
    // Removes the enemy while its stun is still counting down; the reference must not be used
    // after this line.
    foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
    // The stun still runs to its end without its enemy, and must do so without logging an error.
    ASSERT_TRUE(Within(1.0, [&] { return wave->RunningStuns() == 0u; }));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(ShockWaveAbilityTest, TheEndOfTheRunMidWaveLeavesTheWaveObjectAndEndsTheStuns)
{
    UnitEntity& enemy = Enemy({2.0f, 0.5f});
    // Both times are long enough for the wave and the stun to be still running when Dispose() is
    // called.
    WaveTier(1.0f, 5.0f);
    ASSERT_GT(wave->Activate(), 0.0f);
    ASSERT_TRUE(Within(0.3, [&] { return Hurt(enemy); }));
    wave->Dispose();
    EXPECT_FALSE(wave->IsWaving());
    EXPECT_EQ(wave->RunningStuns(), 0u);
    // The trigger object stays available after the end, but without a handler it can no longer
    // cause hits.
    ASSERT_NE(wave->Trigger(), nullptr);
    EXPECT_TRUE(wave->Trigger()->HandlerEnter().empty());
}

} // namespace
} // namespace durnhold
