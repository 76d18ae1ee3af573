// The drones in a headless run: the burst's rhythm, the choice of a target (preferred kind in range, else the
// nearest in range, the boss only while no enemy lives), the drones the talents add on the next paths, an
// enemy that leaves the roster without dying, and paths too short or missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/abilities/drones/Drone.h"
#include "game/abilities/drones/DroneEntity.h"
#include "game/abilities/drones/DronesAbility.h"
#include "game/abilities/drones/DronesDescription.h"
#include "game/abilities/drones/DronesWaypoints.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IBossTargets.h"
#include "game/units/ITransform.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// A boss phase that runs, with one pain point standing still.
class PainPoint final : public engine::Object, public ITransform, public IHealthReceiver {
public:
    engine::Vec2 Position() const override { return at; }
    std::string_view Name() const override { return "PainPoint"; }
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override { return nullptr; }
    engine::Vec2 at;
};
class RunningBoss final : public IBossTargets {
public:
    // Reports a running phase all the time; a test signals the phase's end by raising the event
    // itself.
    bool IsSpawned() const override { return true; }
    engine::Event<bool>& OnBossSpawnedStateChange() override { return changed; }
    std::span<ITransform* const> DamagablePoints() override { return points; }
    engine::Event<bool> changed;
    // Plain pointers to points that the test owns, so the points must live as long as the boss is
    // attached.
    std::vector<ITransform*> points;
};

// Starts a run on the game's own content and takes the Spider, the enemy roster and the drones'
// ability from its context. No drone exists until a test unlocks the description, which makes the
// first one. From there the tests place enemies by hand, move time with RunUntil or Frames, and
// read the drone's state or count its shots. RunUntil has a limit, so a condition that is never
// met fails the test and does not hang it.
class DronesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Run = m_Game.StartRun();
        ASSERT_NE(m_Run, nullptr) << "the run came up";
        m_Spider = &m_Run->Context()->Resolve<SpiderEntity>();
        m_Foe = &m_Run->Context()->Resolve<FoeEntity>();
        m_Drones = m_Run->Context()->Resolve<PlayerEntity>().GetAbility<DronesAbility>();
        ASSERT_NE(m_Drones, nullptr);
        m_Description = dynamic_cast<DronesDescription*>(m_Drones->AbilityDescription());
        ASSERT_NE(m_Description, nullptr) << "the hero's description lists the drones";
        ASSERT_NE(m_Drones->Waypoints(), nullptr) << "the Spider carries the drones' paths";
        // The tests take the first entry of the priority list as their preferred kind, so an empty
        // list must stop them here.
        ASSERT_GE(m_Description->Priority.size(), 1u);
        // The drones count the time since the run's scene became the active one.
        ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.Scenes().Active() == m_Run; }, 3000));
        m_Foe->SetCanSpawning(true);
    }

    // Call it only once the ability is unlocked: with no drone there is no front element to
    // return.
    DroneEntity& First()
    {
        EXPECT_FALSE(m_Drones->Drones().empty());
        return *m_Drones->Drones().front();
    }
    engine::Vec2 DroneAt() { return First().DroneView()->Position(); }

    // Finds a kind in the priority list by its asset path. The result is null when the path is not
    // listed or the entry is not an enemy; a kind outside the list has to be loaded from the
    // registry.
    EnemyDescription* Kind(const char* path)
    {
        for (UnitDescription* listed : m_Description->Priority)
            if (listed->AssetPath() == path)
                return dynamic_cast<EnemyDescription*>(listed);
        return nullptr;
    }
    UnitEntity& Enemy(EnemyDescription* kind, engine::Vec2 at)
    {
        auto* unit = dynamic_cast<UnitEntity*>(m_Foe->CreateEnemy(kind, at, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        // Enough health that the drones do not kill the enemy in mid-test, which would change the
        // target being checked.
        unit->Health()->SetHealth(10000.0f, 10000.0f);
        return *unit;
    }
    // Each call stands for one purchase: a talent with a single parameter, handed to the ability.
    static void Take(DronesAbility& drones, TalentParameterTag* tag, float value)
    {
        TalentDescription talent;
        talent.Params.push_back({tag, value});
        drones.SetTalent(talent);
    }

    // Declared before the game, so it is built first and destroyed last and also catches what is
    // logged while the run starts.
    engine::ScopedCapture m_Log;
    testsupport::HeadlessGame m_Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* m_Run = nullptr;
    SpiderEntity* m_Spider = nullptr;
    FoeEntity* m_Foe = nullptr;
    DronesAbility* m_Drones = nullptr;
    DronesDescription* m_Description = nullptr;
};

TEST_F(DronesTest, ABurstIsThreeShotsATenthApartAndTheNextComesThreeSecondsAfterItsLastWait)
{
    EXPECT_TRUE(m_Drones->Drones().empty()) << "nothing before the relic";
    m_Description->SetIsUnlocked(true);
    ASSERT_EQ(m_Drones->Drones().size(), 1u);
    std::vector<double> shots;
    // The handler writes to shots, which is declared earlier and so outlives this subscription:
    // locals are destroyed in reverse order.
    auto shot = First().OnShot.AddScoped([&] { shots.push_back(engine::Time::TimeSinceLevelLoad()); });
    // The next burst may start at once.
    First().LastAttackTime = engine::Time::TimeSinceLevelLoad() - 10.0;
    UnitEntity& enemy = Enemy(Kind("Enemies/Brute"), DroneAt() + engine::Vec2{-6.0f, 0.0f});
    ASSERT_TRUE(m_Game.RunUntil([&] {
        // The drone moves along its path, so the enemy is put back 6 units beside it before each
        // check; otherwise it could drift out of range and break the rhythm.
        enemy.SetPosition(DroneAt() + engine::Vec2{-6.0f, 0.0f});
        return shots.size() >= 4;
    }, 400));
    // Shots can only fall on a frame, so a gap of 0.1 s may be off by one frame; the 1e-6 is for
    // rounding.
    constexpr double Frame = testsupport::HeadlessGame::FrameTime;
    EXPECT_NEAR(shots[1] - shots[0], 0.1, Frame + 1e-6);
    EXPECT_NEAR(shots[2] - shots[1], 0.1, Frame + 1e-6);
    // The burst's last shot is followed by a wait of 0.1 s and then the cooldown of 3 s, 3.1 s in
    // all. It can't be shorter, but each of the two waits may be noticed a frame late, hence two
    // frames of slack above.
    EXPECT_GE(shots[3] - shots[2], 3.1 - 1e-6) << "3 s after the last wait of the burst";
    EXPECT_LE(shots[3] - shots[2], 3.1 + 2 * Frame);
    EXPECT_TRUE(First().IsAttacking) << "the fourth shot opened the next burst";
}

TEST_F(DronesTest, APreferredKindInRangeWinsElseTheNearestInRangeAndTheBossWaitsWhileAnEnemyLives)
{
    m_Description->SetIsUnlocked(true);
    DroneEntity& drone = First();
    EnemyDescription* preferred = Kind(m_Description->Priority.front()->AssetPath().c_str());
    EnemyDescription* other = dynamic_cast<EnemyDescription*>(engine::assets::AssetRegistry::Main()->Load<EnemyDescription>("Enemies/Crawler"));
    ASSERT_NE(preferred, nullptr);
    ASSERT_NE(other, nullptr);
    // Read once for all the cases: no frame runs in the loop, so the drone stays here and the
    // offsets stay exact.
    const engine::Vec2 d = DroneAt();

    struct Case {
        const char* what;
        float preferredX; // offsets from the drone, along x
        float otherX;
        int expect; // 0 preferred, 1 other, -1 none
    };
    // At -20 the preferred kind is in range and beats an enemy at only -3. At -70 it is out and
    // the other wins. At -66 the other is out as well, so being the nearest is not enough.
    for (const Case c : {Case{"preferred in range though farther", -20.0f, -3.0f, 0},
                         Case{"preferred out of range: the nearest", -70.0f, -3.0f, 1},
                         Case{"the nearest out of range: none", -70.0f, -66.0f, -1}}) {
        SCOPED_TRACE(c.what);
        // Removes the enemies of the previous case, which could otherwise be chosen in this one.
        m_Foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
        UnitEntity& a = Enemy(preferred, d + engine::Vec2{c.preferredX, 0.0f});
        UnitEntity& b = Enemy(other, d + engine::Vec2{c.otherX, 0.0f});
        // Set again once both exist, so the distances hold whatever creating them did to their
        // positions.
        a.SetPosition(d + engine::Vec2{c.preferredX, 0.0f});
        b.SetPosition(d + engine::Vec2{c.otherX, 0.0f});
        ITransform* target = drone.GetNextTarget();
        // The casts give all branches one type and compare addresses of the same base, which need
        // not equal the address of the whole unit.
        EXPECT_EQ(target, c.expect == 0 ? static_cast<ITransform*>(&a) : c.expect == 1 ? static_cast<ITransform*>(&b) : nullptr);
    }

    PainPoint point;
    // At 100 units the point is farther off than the enemies that were out of range, so choosing
    // it shows that no range applies to the boss.
    point.at = d + engine::Vec2{-100.0f, 0.0f};
    RunningBoss boss;
    boss.points.push_back(&point);
    m_Drones->SetBossTargets(&boss);
    // The two enemies of the last case are still alive, and both are too far away to be a target.
    EXPECT_EQ(drone.GetNextTarget(), nullptr) << "enemies live, all out of range: the boss is not considered";
    m_Foe->CleanUp(/*isSilent*/ true, /*isForce*/ true);
    m_Game.Frames(1);
    EXPECT_EQ(drone.GetNextTarget(), &point) << "no enemy: a pain point, whatever its distance";
    boss.changed.Raise(false);
    EXPECT_NEAR(drone.LastAttackTime, engine::Time::TimeSinceLevelLoad(), 1e-9) << "the phase's end restarts the cooldown";
    // The boss and its point are locals of this test while the ability lives on, so they are
    // detached before they go.
    m_Drones->SetBossTargets(nullptr);
}

TEST_F(DronesTest, TwoDroneTalentsAddDronesOnPathsOneAndTwoAndAFourthOnThreePathsTakesPathZero)
{
    m_Description->SetIsUnlocked(true);
    DronesWaypoints& waypoints = *m_Drones->Waypoints();
    // The rest depends on this count: drones 0 to 2 each get a path of their own, and the fourth
    // asks for index 3, which does not exist.
    ASSERT_EQ(waypoints.PathCount(), 3u);
    Take(*m_Drones, m_Description->DroneQuantityParam, 1.0f);
    Take(*m_Drones, m_Description->DroneQuantityParam, 2.5f);
    ASSERT_EQ(m_Drones->Drones().size(), 3u) << "one drone per talent, whatever its value";
    for (int i = 0; i < 3; ++i) {
        const auto expected = waypoints.GetWaypointsList(i);
        const auto path = m_Drones->Drones()[static_cast<std::size_t>(i)]->Path();
        // The sizes are compared first because the form of std::equal used below reads as many
        // elements from the second range as the first one has.
        ASSERT_EQ(path.size(), expected.size());
        EXPECT_TRUE(std::equal(path.begin(), path.end(), expected.begin())) << "drone " << i << " on path " << i;
    }
    // Checked before the fourth drone is added, to show that the first three found their paths
    // without a complaint.
    EXPECT_EQ(m_Log->CountContaining("DronesWaypoints has no path with index"), 0u);
    Take(*m_Drones, m_Description->DroneQuantityParam, 1.0f);
    ASSERT_EQ(m_Drones->Drones().size(), 4u);
    EXPECT_TRUE(m_Log->Contains("DronesWaypoints has no path with index 3"));
    const auto fourth = m_Drones->Drones()[3]->Path();
    const auto zero = waypoints.GetWaypointsList(0);
    EXPECT_TRUE(std::equal(fourth.begin(), fourth.end(), zero.begin(), zero.end()));

    // Each choice of a four-point path avoids the three before it.
    DroneEntity& drone = First();
    std::vector<engine::Vec2> chosen;
    m_Game.RunUntil([&] {
        // Polled each frame but recorded only when the target changes. The zero vector is skipped
        // because it stands there before the first choice.
        if (!(drone.MovingTarget == engine::Vec2{}) && (chosen.empty() || !(chosen.back() == drone.MovingTarget)))
            chosen.push_back(drone.MovingTarget);
        return chosen.size() >= 9;
    }, 2000);
    // Nine choices go twice round a path of four points and one step more.
    ASSERT_GE(chosen.size(), 9u);
    // With the last three points ruled out just one of four is left, so the choices settle into a
    // fixed round: A B C D A B C D A. The bound back <= i keeps the unsigned index from going
    // below 0.
    for (std::size_t i = 1; i < chosen.size(); ++i)
        for (std::size_t back = 1; back <= 3 && back <= i; ++back)
            EXPECT_FALSE(chosen[i] == chosen[i - back]) << "choice " << i;

    m_Drones->Dispose();
    EXPECT_TRUE(m_Drones->Drones().empty());
    EXPECT_FALSE(m_Description->IsUnlocked());
}

TEST_F(DronesTest, AnEnemyLeavingTheRosterWithoutDyingIsDroppedAndTheBurstEnds)
{
    m_Description->SetIsUnlocked(true);
    DroneEntity& drone = First();
    int shots = 0;
    auto counted = drone.OnShot.AddScoped([&] { ++shots; });
    // Ten seconds back is more than the cooldown of 3 s, so the first burst need not wait.
    drone.LastAttackTime = engine::Time::TimeSinceLevelLoad() - 10.0;
    UnitEntity& enemy = Enemy(Kind("Enemies/Brute"), DroneAt() + engine::Vec2{-6.0f, 0.0f});
    // Stops at the first shot, while two more of the burst are still to come.
    ASSERT_TRUE(m_Game.RunUntil([&] { return shots >= 1; }, 50));
    EXPECT_EQ(drone.AttackTargetTransform(), static_cast<ITransform*>(&enemy));
    // Without force the enemies leave the roster but do not die, so the drone gets no death to
    // react to. The enemy reference is not used after this, since the unit may be gone.
    m_Foe->CleanUp(/*isSilent*/ true, /*isForce*/ false);
    ASSERT_TRUE(m_Foe->EnemyEntities().empty());
    m_Game.Frames(30);
    EXPECT_EQ(shots, 1) << "no shot at an enemy gone from the roster";
    EXPECT_EQ(drone.AttackTargetTransform(), nullptr);
    EXPECT_FALSE(drone.IsAttacking);
}

TEST_F(DronesTest, WithoutPathsTheDroneHoversAtItsParentAndAThreePointPathKeepsChoosing)
{
    DronesWaypoints& waypoints = *m_Drones->Waypoints();
    // The paths go before the unlock because a drone gets its path when it is made; the first
    // drone then asks for index 0 in vain.
    waypoints.WaypointListPaths.clear();
    m_Description->SetIsUnlocked(true);
    ASSERT_EQ(m_Drones->Drones().size(), 1u);
    EXPECT_TRUE(m_Log->Contains("DronesWaypoints has no path with index 0"));
    m_Game.Frames(200); // several choices
    EXPECT_TRUE(First().DroneView()->Owner().LocalPosition() == engine::Vec2{}) << "at DronesParent";
    // Removes the drone that has no path, so that the unlock further down makes a new one on the
    // new path.
    m_Drones->Dispose();

    // A path of three points: every point is soon among the last three; the oldest is forgotten.
    engine::SceneObject* parent = waypoints.DronesParent();
    ASSERT_NE(parent, nullptr);
    engine::SceneObject& shortPath = m_Run->CreateObject("ShortPath");
    shortPath.SetParent(parent, /*keepWorld*/ false);
    const std::vector<engine::Vec2> points{{-1.0f, 2.0f}, {0.0f, 2.5f}, {1.0f, 2.0f}};
    for (const engine::Vec2 p : points) {
        engine::SceneObject& point = m_Run->CreateObject("Point");
        point.SetParent(&shortPath, false);
        // Local offsets under the drones' parent, in the same coordinates as MovingTarget, so the
        // choices can later be compared with these values exactly.
        point.SetLocalPosition(p);
    }
    DronesWaypoints& again = parent->AddComponent<DronesWaypoints>();
    // The path is looked up by name and must match the object created above.
    again.WaypointListPaths = {"ShortPath"};
    again.DronesParentPath = "";
    // The Spider's own waypoints come first in its tree: take them off so the new ones are found.
    m_Run->Destroy(waypoints);
    // The removal needs a frame to take effect; the assertion after it makes sure the ability now
    // finds the new component. The old reference is not used again.
    m_Game.Frames(1);
    ASSERT_EQ(m_Drones->Waypoints(), &again);
    m_Description->SetIsUnlocked(true); // the ability no longer listens: it was disposed
    m_Drones->Unlock();
    ASSERT_EQ(m_Drones->Drones().size(), 1u);
    std::vector<engine::Vec2> chosen;
    m_Game.RunUntil([&] {
        // Before the first choice the target is the drone's start.
        if (!(First().MovingTarget == engine::Vec2{}) && (chosen.empty() || !(chosen.back() == First().MovingTarget)))
            chosen.push_back(First().MovingTarget);
        // Seven choices go twice round the three points and one step more.
        return chosen.size() >= 7;
    }, 2000);
    ASSERT_GE(chosen.size(), 7u) << "the drone goes on choosing";
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        EXPECT_NE(std::find(points.begin(), points.end(), chosen[i]), points.end());
        // Three points can't all be avoided, so only the last two are ruled out and the round is A
        // B C A B C A. The second choice needs no check, as a target is recorded only when it
        // differs from the one before.
        if (i >= 2) {
            EXPECT_FALSE(chosen[i] == chosen[i - 1] || chosen[i] == chosen[i - 2]) << "choice " << i;
        }
    }
}

} // namespace
} // namespace durnhold
