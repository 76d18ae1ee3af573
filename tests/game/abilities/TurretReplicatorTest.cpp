// The towers in a run docked at its entrance: asleep 30 units or more from the Spider, five shots 0.2 s apart
// then a 2 s rest when nearer, a burst that ends at its next step when the target dies, and a target that
// leaves the roster without dying dropped instead of read after it is gone.
#include <gtest/gtest.h>

#include "game/abilities/replicators/TurretReplicator.h"
#include "game/abilities/replicators/TurretReplicatorEntity.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/abilities/ReplicatorsTestSupport.h"

namespace durnhold::replicatortest {
namespace {

// Towers are built at an offset from the Spider and enemies are placed beside a tower. Time is
// counted from the first shot.
class TurretReplicatorTest : public DockedRun {
protected:
    void SetUp() override
    {
        DockedRun::SetUp();
        // Stops here when the base failed to dock the run, since ASSERT does not leave this
        // function for it.
        if (HasFatalFailure())
            return;
        Unlock(*turret);
        foe->SetCanSpawning(true);
    }
    // Returns null when nothing was built or the object has no tower on it, so the tests assert
    // the result before using it.
    TurretReplicator* Tower(engine::Vec2 offset)
    {
        const engine::Vec2 at = spider->Position();
        engine::SceneObject* built = ability->Turret().Build({at.x + offset.x, at.y + offset.y}, *factory);
        return built ? built->GetComponent<TurretReplicator>() : nullptr;
    }
    // A crawler that the shots cannot kill, beside the point.
    UnitEntity* Enemy(engine::Vec2 near)
    {
        auto* crawler = game->Game().Assets()->Load<EnemyDescription>("Enemies/Crawler");
        auto* unit = dynamic_cast<UnitEntity*>(foe->CreateEnemy(crawler, {near.x - 1.0f, near.y}, {}, nullptr));
        if (unit && unit->Health())
            unit->Health()->SetHealth(1e6f, 1e6f);
        return unit;
    }
    // Steps until the tower's first shot.
    bool FirstShot(TurretReplicator& tower)
    {
        // Gives up after 400 steps and returns false, so a tower that does not fire fails the test
        // and does not hang it.
        return game->RunUntil([&] { return tower.ShotCount() > 0; }, 400);
    }
};

TEST_F(TurretReplicatorTest, AFarTowerSleepsANearOneFiresFiveShotsAFifthOfASecondApartThenRestsTwoSeconds)
{
    TurretReplicator* near = Tower({-4.0f, 0.0f});
    // Exactly 30 units away, which still counts as asleep. This tower gets an enemy one unit from
    // it as well, so its zero shots cannot be blamed on a missing target.
    TurretReplicator* far = Tower({-30.0f, 0.0f});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(near->BulletsInRow(), 5);
    EXPECT_FLOAT_EQ(near->AttackCooldown(), 2.0f);
    ASSERT_NE(Enemy(near->Position()), nullptr);
    ASSERT_NE(Enemy(far->Position()), nullptr);

    ASSERT_TRUE(FirstShot(*near));
    const double start = engine::Time::TimeSinceLevelLoad();
    EXPECT_TRUE(near->IsAttacking());
    struct Check {
        double at;
        int shots;
    };
    // The checks fall midway between shots due at 0, 0.2, 0.4, 0.6 and 0.8 s, so a frame of drift
    // does not matter. The sixth comes between 2.9 and 3.1 s: the 2 s rest starts one step after
    // the fifth shot, near 1.0 s. Counted from the shot itself it would end at 2.8 s and fail the
    // check at 2.9.
    for (const Check c : {Check{0.1, 1}, Check{0.3, 2}, Check{0.5, 3}, Check{0.7, 4}, Check{0.9, 5}, Check{2.9, 5}, Check{3.1, 6}}) {
        // Waits for what is left until a time counted from the first shot, so rounding to whole
        // frames does not add up over the checks.
        Seconds(start + c.at - engine::Time::TimeSinceLevelLoad());
        EXPECT_EQ(near->ShotCount(), c.shots) << "at " << c.at << " s";
    }
    EXPECT_EQ(far->ShotCount(), 0) << "30 units from the Spider it sleeps";
}

TEST_F(TurretReplicatorTest, ATargetKilledMidBurstEndsTheBurstAtItsNextStepAndStartsTheCooldown)
{
    TurretReplicator* tower = Tower({-4.0f, 0.0f});
    ASSERT_NE(tower, nullptr);
    UnitEntity* enemy = Enemy(tower->Position());
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(FirstShot(*tower));
    // The shots fall at 0 and 0.2 s, and the third would be due at 0.4.
    Seconds(0.3); // two shots
    ASSERT_EQ(tower->ShotCount(), 2);
    HealthChangeContext kill;
    enemy->Health()->Kill(kill);
    const double killed = engine::Time::TimeSinceLevelLoad();
    // No step runs between the kill and these checks, so the tower lets go of its target and
    // starts its cooldown within the kill itself.
    EXPECT_FALSE(tower->IsAttacking());
    EXPECT_EQ(tower->AttackTargetTransform(), nullptr);
    EXPECT_NEAR(tower->LastAttackTime(), killed, 1e-6);
    Seconds(1.0);
    EXPECT_EQ(tower->ShotCount(), 2) << "no shot after the death";
    EXPECT_FALSE(tower->IsAttackCanceled()) << "the burst ended at its next step";
}

TEST_F(TurretReplicatorTest, ATargetLeavingTheRosterWithoutDyingIsDroppedAtTheNextStep)
{
    TurretReplicator* tower = Tower({-4.0f, 0.0f});
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(Enemy(tower->Position()), nullptr);
    ASSERT_TRUE(FirstShot(*tower));
    // Stops between the first shot and the second one due at 0.2 s, so the burst is still under
    // way when the target goes.
    Seconds(0.1);
    // No death is reported to the tower here, unlike in the test above. It finds the target gone
    // when its next step looks at it.
    foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
    EXPECT_FALSE(foe->HasEnemy());
    Seconds(0.2);
    EXPECT_EQ(tower->AttackTargetTransform(), nullptr) << "held weakly";
    EXPECT_FALSE(tower->IsAttacking());
    const int shots = tower->ShotCount();
    // The step due at 0.2 s lies within the wait, so at most two shots are accepted.
    EXPECT_LE(shots, 2);
    // Longer than the 2 s rest, so a tower that still had something to aim at would have begun a
    // new burst.
    Seconds(3.0);
    EXPECT_EQ(tower->ShotCount(), shots) << "nothing left to shoot";
}

TEST_F(TurretReplicatorTest, TheEndOfABossPhaseMakesEveryTowerDropItsTarget)
{
    TurretReplicator* tower = Tower({-4.0f, 0.0f});
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(Enemy(tower->Position()), nullptr);
    ASSERT_TRUE(FirstShot(*tower));
    auto& boss = run->Context()->Resolve<BossEntity>();
    // The event is raised by hand, so no boss has to appear. True marks a phase beginning and
    // false its end.
    boss.OnBossSpawnedStateChange().Raise(true);
    EXPECT_NE(tower->AttackTargetTransform(), nullptr) << "a phase beginning changes nothing";
    boss.OnBossSpawnedStateChange().Raise(false);
    EXPECT_EQ(tower->AttackTargetTransform(), nullptr);
    EXPECT_FALSE(tower->IsAttacking());
    // Dropping the target also restarts the cooldown, at the very moment of the event, as no step
    // has passed.
    EXPECT_NEAR(tower->LastAttackTime(), engine::Time::TimeSinceLevelLoad(), 1e-6);
}

} // namespace
} // namespace durnhold::replicatortest
