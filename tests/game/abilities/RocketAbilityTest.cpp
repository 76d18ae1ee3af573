// The rocket in a headless run of the whole game: its refusals, the target choice (the boss's pain points,
// the priority list, the oldest enemy), a flight that hits, an explosion in the air when no target is left,
// the end of its lifetime, the bounded wait for the drift, and several rockets exploding in one tick.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/abilities/shop/Rocket.h"
#include "game/abilities/shop/RocketAbility.h"
#include "game/abilities/shop/RocketDescription.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/units/IBossTargets.h"
#include "game/units/ITransform.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/abilities/ShopAbilityRun.h"

namespace durnhold {
namespace {

// A fixed point that stands in for one of the boss's pain points. Targets are compared by address,
// so each one has to stay in scope while the ability can still return it.
class PainPoint final : public ITransform {
public:
    explicit PainPoint(engine::Vec2 at) : at(at) {}
    engine::Vec2 Position() const override { return at; }
    engine::Vec2 at;
};

// Boss state that a test sets by writing the fields. The event is not raised when they change, so
// the tests rely on GetEntity() reading the spawned flag and the points afresh on each call.
class FakeBoss final : public IBossTargets {
public:
    bool IsSpawned() const override { return spawned; }
    engine::Event<bool>& OnBossSpawnedStateChange() override { return changed; }
    std::span<ITransform* const> DamagablePoints() override { return points; }
    bool spawned = false;
    engine::Event<bool> changed;
    std::vector<ITransform*> points;
};

// Fixture around the player's RocketAbility. It starts each test without enemies, and since tests
// edit the description in place, it saves what they change and puts it back afterwards.
class RocketAbilityTest : public shopabilitytest::ShopAbilityRun<RocketDescription> {
protected:
    RocketAbilityTest() : ShopAbilityRun(5) {}
    void SetUp() override
    {
        ShopAbilityRun::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a run that is not set up.
        if (HasFatalFailure())
            return;
        foe = &Resolve<FoeEntity>();
        rocket = PlayerAbility<RocketAbility>();
        ASSERT_NE(rocket, nullptr);
        // Tier() writes to Tiers[0], and the target test indexes the first two priorities, so both
        // must exist.
        ASSERT_GE(description->Relic->Tiers.size(), 1u);
        ASSERT_GE(description->Priorities.size(), 2u);
        ASSERT_TRUE(spider->IsPlayerAttached());
        savedPriorities = description->Priorities;
        savedLayer = description->EnemiesLayer;
        foe->SetCanSpawning(true);
        // Clears the enemies already present, so that target choice depends only on those a test
        // creates.
        foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
        rocket->Init([this](bool can) { reported = can; });
        game->Frames(1);
    }
    void TearDown() override
    {
        // gtest calls TearDown even when SetUp failed, so description may still be null here.
        if (description) {
            description->Priorities = savedPriorities;
            description->EnemiesLayer = savedLayer;
        }
        ShopAbilityRun::TearDown();
    }

    // Buys the first tier with these values.
    void Tier(float damage, float radius, float speed, float turn, float cooldown)
    {
        // CurrentTier counts bought tiers from 1 while Tiers is indexed from 0: tier 1 reads
        // Tiers[0], and 0 means nothing is bought.
        description->Relic->CurrentTier = 1;
        for (auto& entry : description->Relic->Tiers[0]->Params) {
            const TalentParameterTag* tag = entry.Param.Parameter;
            // Tags are matched by address. A parameter whose tag is none of these five keeps its
            // value.
            entry.Param.Value = tag == description->DamageTag            ? damage
                                : tag == description->ExplosionRadiusTag ? radius
                                : tag == description->SpeedTag           ? speed
                                : tag == description->RotateSpeedTag     ? turn
                                : tag == description->CooldownTag        ? cooldown
                                                                         : entry.Param.Value;
        }
    }
    // An enemy of a kind the priority list names (0, 1), or of one it does not (2).
    UnitEntity& Enemy(std::size_t priority, engine::Vec2 offset)
    {
        // Uses the saved list, not description->Priorities, so an index still means the same kind
        // after a test has rewritten the list.
        auto* kind = priority < savedPriorities.size()
                         ? dynamic_cast<EnemyDescription*>(savedPriorities[priority].Enemy)
                         : engine::assets::AssetRegistry::Main()->Load<EnemyDescription>("Enemies/Crawler");
        EXPECT_NE(kind, nullptr);
        const engine::Vec2 at = spider->Position();
        // The offset is relative to the Spider: {-6, 2} puts the enemy 6 units to its left and 2
        // above it.
        auto* unit = dynamic_cast<UnitEntity*>(foe->CreateEnemy(kind, {at.x + offset.x, at.y + offset.y}, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    static bool Hurt(UnitEntity& unit) { return unit.Health() && unit.Health()->Current() < unit.Health()->Max(); }
    void Seconds(float seconds)
    {
        // Rounds up so the run is never shorter than asked: with a frame time of 0.02, 0.05 s is
        // 2.5 frames and runs 3.
        game->Frames(static_cast<int>(std::ceil(seconds / game->App().Options().headlessFrameTime)));
    }
    bool RunUntilStarted()
    {
        // The count is tested first, so RocketAt(0) is asked for only when a rocket exists. The
        // wait gives up after 200 frames.
        return game->RunUntil([&] { return rocket->RocketCount() > 0 && rocket->RocketAt(0)->IsStarted(); }, 200);
    }

    FoeEntity* foe = nullptr;
    RocketAbility* rocket = nullptr;
    std::vector<RocketPriority> savedPriorities;
    engine::LayerMask savedLayer = 0;
    // Starts true, so a false seen by a test can only have come from the callback.
    bool reported = true;
};

TEST_F(RocketAbilityTest, WithNothingToShootOrTheHeroOutTheCallbackSaysNoAndNothingIsFired)
{
    Tier(10.0f, 2.0f, 6.0f, 2.0f, 9.0f);
    game->Frames(1);
    EXPECT_FALSE(reported);
    // A refusal returns 0, adds no rocket and starts no cooldown.
    EXPECT_EQ(rocket->Activate(), 0.0f);
    EXPECT_EQ(rocket->RocketCount(), 0u);
    EXPECT_FALSE(rocket->InCooldown());

    Enemy(0, {-6.0f, 2.0f});
    game->Frames(1);
    EXPECT_TRUE(reported);
    // The enemy from above is still the target here, so the missing tier is what causes the
    // refusal.
    description->Relic->CurrentTier = 0; // no tier: nothing fired either
    EXPECT_EQ(rocket->Activate(), 0.0f);
    Tier(10.0f, 2.0f, 6.0f, 2.0f, 9.0f);

    spider->DeattachPlayerInternal();
    // Leaving the machine takes some frames, so the test waits for it before expecting the report
    // to change.
    ASSERT_TRUE(game->RunUntil([&] { return !spider->IsPlayerAttached(); }, 600));
    game->Frames(1);
    EXPECT_FALSE(reported);
    // The tier is bought again by now, which leaves the absent hero as the reason for this
    // refusal.
    EXPECT_EQ(rocket->Activate(), 0.0f);
    EXPECT_EQ(rocket->RocketCount(), 0u);
}

TEST_F(RocketAbilityTest, BossPainPointsComeFirstThenThePriorityListThenTheOldestEnemy)
{
    FakeBoss boss;
    rocket->SetBossTargets(&boss);
    // Created first on purpose: it must be the oldest when the list is empty, and it must lose to
    // younger listed enemies before that.
    UnitEntity& oldest = Enemy(2, {-4.0f, 0.0f}); // a kind no priority names
    UnitEntity& nearFirst = Enemy(0, {-3.0f, 0.0f});
    UnitEntity& farFirst = Enemy(0, {-9.0f, 0.0f});
    UnitEntity& second = Enemy(1, {-2.0f, 0.0f});

    description->Priorities = {savedPriorities[0], savedPriorities[1]};
    // Both enemies of the first kind match this entry, at 3 and 9 units from the Spider, so Near
    // picks the one at -3 and Far the one at -9.
    description->Priorities[0].Distance = DistanceType::Near;
    EXPECT_EQ(rocket->GetEntity(), &nearFirst);
    description->Priorities[0].Distance = DistanceType::Far;
    EXPECT_EQ(rocket->GetEntity(), &farFirst);

    // A boss phase without pain points leaves the list in charge; with them they win.
    boss.spawned = true;
    EXPECT_EQ(rocket->GetEntity(), &farFirst);
    PainPoint a({1, 1}), b({2, 2});
    boss.points = {&a, &b};
    // Either point is a valid choice, so the test asks several times and only requires that no
    // enemy is ever returned.
    for (int i = 0; i < 8; ++i) {
        ITransform* target = rocket->GetEntity();
        EXPECT_TRUE(target == &a || target == &b);
    }
    // The points stay filled in; clearing the flag alone must hand the choice back to the list.
    boss.spawned = false;

    // The first entry with a live enemy decides; entries that match nothing are skipped.
    description->Priorities = {savedPriorities[0], savedPriorities[1]};
    // An entry without an enemy kind matches nothing, so the second entry decides although enemies
    // of the first kind are alive.
    description->Priorities[0].Enemy = nullptr;
    EXPECT_EQ(rocket->GetEntity(), &second);
    description->Priorities = {};
    EXPECT_EQ(rocket->GetEntity(), &oldest);
    // The fake boss lives on this test's stack while the ability lives on into TearDown, so it has
    // to be detached first.
    rocket->SetBossTargets(nullptr);
}

TEST_F(RocketAbilityTest, ARocketDropsOffTheMachineSteersAtItsTargetAndItsBlastHurts)
{
    Tier(10.0f, 1.5f, 8.0f, 3.0f, 9.0f);
    UnitEntity& target = Enemy(0, {-7.0f, 3.0f});
    const engine::Vec2 machine = spider->Position();
    // An accepted launch returns the tier's cooldown, here 9 s.
    EXPECT_EQ(rocket->Activate(), 9.0f);
    EXPECT_TRUE(description->InCooldown);
    ASSERT_EQ(rocket->RocketCount(), 1u);
    Rocket* flying = rocket->RocketAt(0);
    // The rocket first drops and drifts; IsStarted() turns true only when that phase is over.
    EXPECT_FALSE(flying->IsStarted());
    game->Frames(3);
    EXPECT_LT(flying->Owner().Position().x, machine.x) << "pushed away from the wall";
    ASSERT_TRUE(RunUntilStarted());
    ASSERT_TRUE(game->RunUntil([&] { return rocket->RocketCount() == 0; }, 600));
    EXPECT_TRUE(Hurt(target));
    // Read right after the explosion: a value already below 9 shows that the cooldown ran during
    // the flight and did not wait for the hit.
    EXPECT_LT(rocket->CooldownTime(), 9.0f);
    Seconds(9.0f);
    EXPECT_FALSE(rocket->InCooldown());
    EXPECT_FALSE(description->InCooldown);
}

TEST_F(RocketAbilityTest, WithNoTargetLeftTheRocketExplodesInTheAirAndSeveralMayGoInOneTick)
{
    Tier(10.0f, 1.0f, 0.0f, 0.0f, 0.0f); // still in the air: they never reach the enemy
    description->EnemiesLayer = 0;         // nor does a walking enemy set them off
    Enemy(0, {-12.0f, 8.0f});
    // The cooldown is 0, the same number a refusal returns, so these checks cannot tell the two
    // apart. The count of 3 below is what proves the launches.
    ASSERT_GT(rocket->Activate(), -1.0f);
    ASSERT_GT(rocket->Activate(), -1.0f);
    ASSERT_GT(rocket->Activate(), -1.0f);
    ASSERT_EQ(rocket->RocketCount(), 3u);
    // Waits for the last rocket launched, so that all three are steering when the enemy goes.
    ASSERT_TRUE(game->RunUntil([&] { return rocket->RocketAt(2) && rocket->RocketAt(2)->IsStarted(); }, 200));
    // These references turn false once their object is destroyed. They are taken now because the
    // ability drops its rockets when they explode.
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (std::size_t i = 0; i < 3; ++i)
        objects.emplace_back(&rocket->RocketAt(i)->Owner());

    foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
    game->Frames(1); // one tick: every rocket looks for a target, finds none and explodes
    // Each explosion takes a rocket out of the ability's list, so this also covers several
    // removals within one tick.
    EXPECT_EQ(rocket->RocketCount(), 0u);
    game->Frames(1);
    for (const auto& object : objects)
        EXPECT_FALSE(object) << "each rocket's object is gone";
}

TEST_F(RocketAbilityTest, TheLifetimeIsOverAfterEightSecondsOfSteering)
{
    // With speed 0 the rocket cannot reach its target, which leaves the lifetime as the only thing
    // to end it.
    Tier(10.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    description->EnemiesLayer = 0; // no contact sets it off early
    Enemy(0, {-14.0f, 0.0f});
    ASSERT_GT(rocket->Activate(), -1.0f);
    ASSERT_TRUE(RunUntilStarted());
    // Counted from the start of steering, not from the launch. The checks at 7.8 s and 8.2 s
    // bracket the 8 s limit.
    Seconds(7.8f);
    EXPECT_EQ(rocket->RocketCount(), 1u);
    EXPECT_FALSE(log->Contains("Rocket lifetime is over"));
    Seconds(0.4f);
    EXPECT_EQ(rocket->RocketCount(), 0u);
    EXPECT_EQ(log->Count("Rocket lifetime is over"), 1u);
}

TEST_F(RocketAbilityTest, WithoutDragTheWaitForTheDriftEndsAfterOneSecond)
{
    Tier(10.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    Enemy(0, {-14.0f, 0.0f});
    ASSERT_GT(rocket->Activate(), -1.0f);
    Rocket* dropped = rocket->RocketAt(0);
    auto* body = dropped->Owner().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Without damping the drift never slows down by itself, so only the time limit can start the
    // rocket.
    body->SetLinearDamping(0.0f);
    Seconds(0.9f); // the 0.1 s delay, then most of a second of drifting outward
    EXPECT_FALSE(dropped->IsStarted());
    EXPECT_LT(body->Velocity().x, 0.0f);
    // The delay of 0.1 s and the wait of 1 s end at 1.1 s: not started at 0.9 s, started by 1.3 s.
    Seconds(0.4f);
    EXPECT_TRUE(dropped->IsStarted());
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(RocketAbilityTest, TheEndOfTheRunTakesTheRocketsInFlightQuietly)
{
    Tier(10.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    Enemy(0, {-14.0f, 0.0f});
    ASSERT_GT(rocket->Activate(), -1.0f);
    const engine::Ref<engine::SceneObject> object(&rocket->RocketAt(0)->Owner());
    // Called while the rocket is still in the air. The list is empty at once, the object is gone a
    // frame later, and the lifetime message must not appear.
    rocket->Dispose();
    EXPECT_EQ(rocket->RocketCount(), 0u);
    game->Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(log->Contains("Rocket lifetime is over"));
}

} // namespace
} // namespace durnhold
