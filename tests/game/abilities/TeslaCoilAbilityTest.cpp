// The tesla coil in a headless run of the whole game: its refusals, the strikes of a chain by ricochet
// count, the reach and the choice of the next enemy, and a day's start or the end of the run stopping it.
#include <gtest/gtest.h>

#include <vector>

#include "game/abilities/shop/TeslaCoilAbility.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/abilities/ShopAbilityRun.h"

namespace durnhold {
namespace {

// Enemies are placed by an offset from the Spider's position, so the distances in these tests are
// measured from the machine and hold wherever the run puts it.
class TeslaCoilAbilityTest : public shopabilitytest::ShopAbilityRun<TeslaCoilAbilityDescription> {
protected:
    void SetUp() override
    {
        ShopAbilityRun::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would resolve services through a run that may be null.
        if (HasFatalFailure())
            return;
        foe = &Resolve<FoeEntity>();
        time = &Resolve<TimeEntity>();
        coil = PlayerAbility<TeslaCoilAbility>();
        ASSERT_NE(coil, nullptr);
        ASSERT_GE(description->Relic->Tiers.size(), 1u);
        ASSERT_GE(description->Priority.size(), 2u);
        // Spawning is allowed and a frame passes before a test creates its first enemy.
        foe->SetCanSpawning(true);
        game->Frames(1);
    }
    // The kind is an index into the description's Priority list, 0 being the most preferred. SetUp
    // asserts two entries, so kinds 0 and 1 exist; at() throws for an index past the end.
    UnitEntity& Enemy(std::size_t kind, engine::Vec2 offset)
    {
        auto* enemy = dynamic_cast<EnemyDescription*>(description->Priority.at(kind));
        const engine::Vec2 at = spider->Position();
        auto* unit = dynamic_cast<UnitEntity*>(foe->CreateEnemy(enemy, {at.x + offset.x, at.y + offset.y}, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    // A unit without health counts as unhurt, and so does one at exactly its maximum.
    static bool Hurt(UnitEntity& unit) { return unit.Health() && unit.Health()->Current() < unit.Health()->Max(); }
    // Counts enemies, not strikes: two hits on one unit add 1. The pointers are read here, so the
    // units must still exist.
    int HurtCount(const std::vector<UnitEntity*>& units) const
    {
        int hurt = 0;
        for (UnitEntity* unit : units)
            hurt += Hurt(*unit) ? 1 : 0;
        return hurt;
    }
    // One activation with one chain only: working time below the interval, and the activation over by 0.5 s.
    void OneChainTier(float ricochets)
    {
        // A Tier call writes just the value of its own tag, so a test can call this first and then
        // replace single values, as the day's start test does with the working time. The reach of
        // 50 covers all the enemies placed by the tests that keep it, and the cooldown of 12 is
        // what a successful Activate returns.
        Tier(description->RicochetQuantityTag, ricochets);
        Tier(description->DamageTag, 1.0f);
        Tier(description->DistanceTag, 50.0f);
        Tier(description->WorkingTimeTag, 0.1f);
        Tier(description->CooldownBetweenShotTag, 0.5f);
        Tier(description->CooldownTag, 12.0f);
    }

    FoeEntity* foe = nullptr;
    TimeEntity* time = nullptr;
    TeslaCoilAbility* coil = nullptr;
};

TEST_F(TeslaCoilAbilityTest, WithoutABoughtTierOrASpiderTheCoilRefusesAndStartsNothing)
{
    // Activate answers with the cooldown to wait, so 0 means refused and 12, at the end of this
    // test, means started.
    description->Relic->CurrentTier = 0;
    EXPECT_EQ(coil->Activate(), 0.0f);
    EXPECT_EQ(coil->RunningRoutines(), 0u);

    // This coil gets the description and the time but no Spider. The tier is bought before it is
    // asked, so the missing tier cannot be what makes it refuse.
    TeslaCoilAbility alone;
    alone.Inject(*description, *time);
    OneChainTier(2.0f);
    EXPECT_FALSE(alone.IsCanActivate());
    EXPECT_EQ(alone.Activate(), 0.0f);
    EXPECT_EQ(alone.RunningRoutines(), 0u);

    // The same coil with the same tier is refused while locked and starts once unlocked, so the
    // lock alone decides.
    coil->SetIsLocked(true);
    EXPECT_EQ(coil->Activate(), 0.0f);
    coil->SetIsLocked(false);
    EXPECT_EQ(coil->Activate(), 12.0f);
}

TEST_F(TeslaCoilAbilityTest, AChainStrikesOnceForZeroOrOneRicochetAndTwiceAtMostForTwoPointNine)
{
    struct Case {
        float ricochets;
        int struck;
    };
    // The ricochet count is cut to a whole number, with one strike as the least: 0 gives 1, and
    // 2.9 gives 2, not 3. Three enemies stand in reach, so a count rounded up would show as a
    // third one hurt.
    for (const Case c : {Case{0.0f, 1}, Case{1.0f, 1}, Case{2.9f, 2}}) {
        SCOPED_TRACE(c.ricochets);
        // Enemies left from the previous case would lie within the reach of 50 and could take
        // strikes meant for the new ones.
        foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
        game->Frames(2);
        std::vector<UnitEntity*> units{&Enemy(0, {1.0f, 0.5f}), &Enemy(0, {1.5f, 0.5f}), &Enemy(0, {2.0f, 0.5f})};
        OneChainTier(c.ricochets);
        ASSERT_GT(coil->Activate(), 0.0f);
        game->Frames(60); // well past every strike
        EXPECT_EQ(HurtCount(units), c.struck);
        EXPECT_EQ(coil->RunningRoutines(), 0u);
    }
}

TEST_F(TeslaCoilAbilityTest, AnEnemyExactlyAtTheReachIsOutAndTheJumpGoesToTheCandidateNearestTheMachine)
{
    Tier(description->DistanceTag, 3.0f);
    const engine::Vec2 machine = spider->Position();
    // The distance is exactly 3 against a reach of 3, so the comparison must be strict. The first
    // query runs before any nearer enemy exists, which makes null the proof.
    UnitEntity& atReach = Enemy(0, {3.0f, 0.0f});
    EXPECT_EQ(coil->GetEnemyFromPriority(machine, {}), nullptr);
    UnitEntity& inside = Enemy(0, {2.5f, 0.0f});
    EXPECT_EQ(coil->GetEnemyFromPriority(machine, {}), &inside);
    // Passing the one candidate in the list of excluded enemies leaves nothing to choose.
    EXPECT_EQ(coil->GetEnemyFromPriority(machine, {engine::Ref<UnitEntity>(&inside)}), nullptr);
    (void)atReach;

    // From a point 8 away, two candidates as near to it: the one on the machine's side wins.
    UnitEntity& far = Enemy(0, {9.5f, 0.0f});
    // Both stand 1.5 from the point at 8, and the two earlier enemies are 5 or more away from it,
    // out of reach. The tie falls to the one 6.5 from the machine over the one at 9.5, although
    // that one was created first.
    UnitEntity& nearer = Enemy(0, {6.5f, 0.0f});
    const engine::Vec2 from{machine.x + 8.0f, machine.y};
    EXPECT_EQ(coil->GetEnemyFromPriority(from, {}), &nearer);
    (void)far;

    // The first preferred kind with a candidate decides, even when another kind stands nearer.
    UnitEntity& preferred = Enemy(0, {2.0f, -2.0f});
    Enemy(1, {0.5f, 0.0f});
    EXPECT_EQ(coil->GetEnemyFromPriority(machine, {engine::Ref<UnitEntity>(&inside)}), &preferred);
}

TEST_F(TeslaCoilAbilityTest, ADaysStartStopsAChainAndTheCoilFiresNothingMore)
{
    std::vector<UnitEntity*> units{&Enemy(0, {1.0f, 0.5f}), &Enemy(0, {1.5f, 0.5f}), &Enemy(0, {2.0f, 0.5f})};
    OneChainTier(3.0f);
    // These replace the one-chain values: 10 s of work with 1 s between shots leaves more chains
    // due when the day starts.
    Tier(description->WorkingTimeTag, 10.0f);
    Tier(description->CooldownBetweenShotTag, 1.0f);
    ASSERT_GT(coil->Activate(), 0.0f);
    game->Frames(1);
    EXPECT_EQ(HurtCount(units), 1);
    ASSERT_GT(coil->RunningRoutines(), 0u);
    // Called directly, so the stop is checked at once and not after waiting for the clock of the
    // run. The 100 frames that follow would show a strike from a surviving routine.
    time->OnDayStarted();
    EXPECT_EQ(coil->RunningRoutines(), 0u);
    game->Frames(100);
    EXPECT_EQ(HurtCount(units), 1);
}

TEST_F(TeslaCoilAbilityTest, DisposingMidChainStopsItsRoutinesAndFinishedOnesLeaveTheList)
{
    std::vector<UnitEntity*> units{&Enemy(0, {1.0f, 0.5f}), &Enemy(0, {1.5f, 0.5f}), &Enemy(0, {2.0f, 0.5f})};
    OneChainTier(3.0f);
    ASSERT_GT(coil->Activate(), 0.0f);
    game->Frames(60);
    EXPECT_EQ(coil->RunningRoutines(), 0u);
    EXPECT_EQ(HurtCount(units), 3);

    // Healing brings the hurt count back to 0, so the last check counts the second activation
    // alone.
    for (UnitEntity* unit : units)
        unit->Health()->SetCurrent(unit->Health()->Max());
    ASSERT_GT(coil->Activate(), 0.0f);
    game->Frames(1);
    // The first strike has landed and two enemies are still to come. The game keeps running
    // afterwards, so a routine that outlived Dispose would raise the count above 1.
    coil->Dispose();
    EXPECT_EQ(coil->RunningRoutines(), 0u);
    game->Frames(60);
    EXPECT_EQ(HurtCount(units), 1);
}

TEST_F(TeslaCoilAbilityTest, AStruckEnemyThatIsGoneLeavesTheChainJumpingFromWhereItStood)
{
    UnitEntity& first = Enemy(0, {1.0f, 0.5f});
    OneChainTier(2.0f);
    // The reach is cut so that the jump must start from the first enemy's place. That enemy is
    // about 1.12 from the machine, and the later one about 2.06 from the machine but 1 from where
    // the first stood.
    Tier(description->DistanceTag, 1.5f);
    ASSERT_GT(coil->Activate(), 0.0f);
    game->Frames(1);
    // Checked before the clean-up, as the reference to the first enemy must not be read after it.
    ASSERT_TRUE(Hurt(first));
    foe->CleanUp(/*isSilent*/ true, /*isForce*/ true); // every enemy goes before the jump
    UnitEntity& third = Enemy(0, {2.0f, 0.5f});
    game->Frames(30);
    EXPECT_TRUE(Hurt(third));
}

} // namespace
} // namespace durnhold
