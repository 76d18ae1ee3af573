// The roster in a running headless game: when a wave ends after its last enemy, the damage tier, children
// going with their parent, the stray sweep, the nearest-enemy searches and the silent clean-ups.
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/enemies/ai/UnitTimeTable.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/enemies/abilities/DestroySelfAbility.h"
#include "game/core/session/ISessionFactory.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/interfaces/IMovementInput.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/enemies/EnemiesTestSupport.h"
#include "tests/game/enemies/EnemyRunSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;

class FoeEntityTest : public EnemyRunTest {
protected:
    FoeEntityTest()
    {
        roster.OnWaveSpawned.Add([this](bool started) { (started ? starts : ends)++; });
    }
    void Kill(IUnitEntity& unit) { HealthActions::Kill(nullptr, dynamic_cast<UnitEntity*>(&unit), unit.Position()); }
    // Real seconds from now until the wave has ended.
    double SecondsUntilTheWaveEnds()
    {
        const double from = engine::Time::RealTime();
        FramesUntil([&] { return !roster.WaveSpawned(); }, 1000);
        return engine::Time::RealTime() - from;
    }

    int starts = 0;
    int ends = 0;
};

TEST_F(FoeEntityTest, TheLastEnemyEndsTheWaveAfterTheWholeSecondsOfTheLastWaitAnd50Ms)
{
    struct Row {
        float awaited;   // the script's last wait, s
        double endsAfter; // s of real time after the last death
    };
    for (const Row row : {Row{0.0f, 0.05}, Row{2.9f, 2.05}}) {
        SCOPED_TRACE(row.awaited);
        IUnitEntity& first = Enemy({-3, 0});
        IUnitEntity& second = Enemy({-4, 0});
        roster.SetAwaitedSpawnWaveTime(row.awaited);
        Kill(first);
        RunFrames(5);
        EXPECT_TRUE(roster.WaveSpawned()) << "one enemy is left";
        Kill(second);
        EXPECT_NEAR(SecondsUntilTheWaveEnds(), row.endsAfter, 1.5 * Frame);
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
}

TEST_F(FoeEntityTest, AnEnemyMadeDuringTheWaitKeepsTheWaveAndItsTier)
{
    waves.SecondsForEvolutionTier = 0.001f;
    IUnitEntity& first = Enemy({-3, 0});
    RunFrames(3);
    waves.SecondsForEvolutionTier = 0.0f;
    const int tier = roster.DamageTier();
    ASSERT_GT(tier, 0);
    Kill(first);
    RunFrame(); // 17 ms into the 50 ms wait
    IUnitEntity& second = Enemy({-4, 0});
    RunFrames(10);
    EXPECT_TRUE(roster.WaveSpawned());
    EXPECT_EQ(roster.DamageTier(), tier);
    EXPECT_EQ(ends, 0);

    // The second enemy's death starts a wait of its own, and only that one ends the wave.
    Kill(second);
    EXPECT_NEAR(SecondsUntilTheWaveEnds(), 0.05, 1.5 * Frame);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(roster.DamageTier(), 0);
}

TEST_F(FoeEntityTest, AWaitLeftFromAWaveThatIsOverDoesNotEndTheNextOneBetweenItsGroups)
{
    IUnitEntity& first = Enemy({-3, 0});
    roster.SetAwaitedSpawnWaveTime(3.0f);
    Kill(first); // a wait of 3.05 s
    RunFrames(30);
    IUnitEntity& second = Enemy({-3, 1});
    Kill(second); // 50 ms: this one ends the wave
    RunFrames(10);
    ASSERT_EQ(ends, 1);

    IUnitEntity& third = Enemy({-3, 2}); // the next wave's first group
    roster.SetAwaitedSpawnWaveTime(10.0f); // its script waits 10 s for the second group
    Kill(third);
    RunFrames(static_cast<int>(3.0f / Frame));
    EXPECT_TRUE(roster.WaveSpawned()) << "the first wave's wait passed without ending this one";
    EXPECT_EQ(ends, 1);
    roster.CleanUp(/*isSilent*/ false, /*isForce*/ true);
}

TEST_F(FoeEntityTest, TheTierRisesEveryTenSecondsOfUnpausedWaveTime)
{
    waves.SecondsForEvolutionTier = 10.0f;
    IUnitEntity& enemy = Enemy({-3, 0});
    RunFrames(static_cast<int>(9.9f / Frame));
    EXPECT_EQ(roster.DamageTier(), 0);
    RunFrames(static_cast<int>(0.2f / Frame));
    EXPECT_EQ(roster.DamageTier(), 1) << "just after 10 s";
    engine::Time::SetTimeScale(0.0f);
    RunFrames(static_cast<int>(30.0f / Frame));
    EXPECT_EQ(roster.DamageTier(), 1) << "a pause holds it";
    engine::Time::SetTimeScale(1.0f);
    RunFrames(static_cast<int>(10.0f / Frame));
    EXPECT_EQ(roster.DamageTier(), 2) << "after 20 s of wave time";
    Kill(enemy);
    SecondsUntilTheWaveEnds();
    EXPECT_EQ(roster.DamageTier(), 0);
}

TEST_F(FoeEntityTest, ChildrenGoWithTheirParentOnceAndANewEnemyInheritsNoLink)
{
    EnemyDescription parentKind;
    parentKind.UnitPrefab = kind.UnitPrefab;
    parentKind.AiBehaviour = kind.AiBehaviour;
    parentKind.Health = kind.Health;
    kind.IsDeatroyAdterParentDeath = true;
    IUnitEntity* parent = roster.CreateEnemy(&parentKind, {-3, 0}, {}, nullptr);
    ASSERT_NE(parent, nullptr);
    IUnitEntity* child1 = roster.CreateEnemy(&kind, {-3, 1}, {}, parent);
    IUnitEntity* child2 = roster.CreateEnemy(&kind, {-3, 2}, {}, parent);
    IUnitEntity* stranger = roster.CreateEnemy(&kind, {-3, 3}, {}, nullptr);
    EXPECT_EQ(roster.GetParent(*child1), parent);
    EXPECT_EQ(roster.GetParent(*stranger), stranger);
    EXPECT_EQ(roster.ChildsOf(*parent).size(), 2u);

    int removed = 0;
    for (const auto& unit : roster.EnemyEntities())
        unit->Health()->OnDeath.Add([&](const HealthChangeContext&) { ++removed; });
    Kill(*child1); // one child first, then the parent with the other
    const engine::Ref<IUnitEntity> second(child2);
    Kill(*parent);
    EXPECT_EQ(roster.EnemyEntities().size(), 1u) << "the stranger stays";
    EXPECT_EQ(roster.EnemyEntities().front().get(), stranger);
    EXPECT_EQ(removed, 2) << "two deaths; the second child was removed, not killed";

    IUnitEntity* fresh = roster.CreateEnemy(&kind, {-3, 4}, {}, nullptr);
    EXPECT_EQ(roster.GetParent(*fresh), fresh);
    EXPECT_TRUE(roster.ChildsOf(*stranger).empty());
}

TEST_F(FoeEntityTest, TheStraySweepKillsLiveEnemiesRightOfTheLineOnceEveryFiveSeconds)
{
    RunFrames(1); // the first sweep, with nobody there
    IUnitEntity& kept = Enemy({-0.2f, -5});
    IUnitEntity& stray = Enemy({-0.1f, -5});
    const engine::Ref<IUnitEntity> strayRef(&stray);
    RunFrames(static_cast<int>(4.0f / Frame));
    EXPECT_EQ(roster.EnemyEntities().size(), 2u) << "not before the next sweep";
    RunFrames(static_cast<int>(1.5f / Frame));
    ASSERT_EQ(roster.EnemyEntities().size(), 1u);
    EXPECT_EQ(roster.EnemyEntities().front().get(), &kept);
}

TEST_F(FoeEntityTest, TheNearestEnemyPrefersTheEarlierOnATieAndFallsBackWithoutItsKinds)
{
    IUnitEntity& a = Enemy({-3, 0});
    IUnitEntity& b = Enemy({-5, 0}); // as far from (-4, 0) as a
    EXPECT_EQ(roster.GetNearest({-4, 0}), dynamic_cast<ITransform*>(&a));
    EXPECT_EQ(roster.GetNearest({-4.9f, 0}), dynamic_cast<ITransform*>(&b));
    EnemyDescription absent;
    std::vector<EnemyDescription*> priority{&absent};
    EXPECT_EQ(roster.GetNearest({-40, 0}, priority, 1.0f), dynamic_cast<ITransform*>(&b)) << "beyond the distance too";
    priority.push_back(&kind);
    EXPECT_EQ(roster.GetNearest({-4.9f, 0}, priority, 1.0f), dynamic_cast<ITransform*>(&b));
}

TEST_F(FoeEntityTest, DisposalAndDeinitialisationRemoveSilentlyAndAForcedCleanUpEndsTheWaveAtOnce)
{
    Enemy({-3, 0});
    Enemy({-4, 0});
    roster.Dispose();
    RunFrames(10);
    EXPECT_FALSE(roster.HasEnemy());
    EXPECT_TRUE(roster.WaveSpawned()) << "a silent removal never ends a wave";
    EXPECT_EQ(ends, 0);

    Enemy({-3, 0});
    roster.SetAwaitedSpawnWaveTime(30.0f);
    roster.CleanUp(/*isSilent*/ false, /*isForce*/ true);
    EXPECT_FALSE(roster.WaveSpawned()) << "no wait";
    EXPECT_EQ(ends, 1);

    Enemy({-3, 0});
    roster.Deinit([] {});
    RunFrames(10);
    EXPECT_FALSE(roster.HasEnemy());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(roster.IsInited());
}

// Each caller's clean-up: the roster's own de-initialisation and disposal are silent and never end a wave; the
// tick after a defeat, the boss fight's start and the end-game sequence force the wave's end at once; the boss
// fight's music step, not forced, lets the wave end after the script's last wait as a death would.
TEST_F(FoeEntityTest, ACleanUpEndsTheWaveAsItsCallerAsks)
{
    struct Row {
        const char* caller;
        bool isSilent;
        bool isForce;
        bool ends;
        double endsAfter; // s of real time, when it ends
    };
    int days = 0;
    time.OnDayStarted.Add([&] { ++days; });
    const Row rows[] = {
        {"de-initialisation, disposal", true, false, false, 0.0},
        {"silent and forced", true, true, false, 0.0},
        {"a defeat, the boss fight's start, the end-game sequence", false, true, true, 0.0},
        {"the boss fight's music", false, false, true, 1.05},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caller);
        if (roster.WaveSpawned()) { // left running by a silent row
            Enemy({-3, 0});
            roster.CleanUp(false, true);
        }
        ASSERT_FALSE(roster.WaveSpawned());
        const int endsBefore = ends, daysBefore = days;
        Enemy({-3, 0});
        Enemy({-4, 0});
        roster.SetAwaitedSpawnWaveTime(1.7f);
        roster.CleanUp(row.isSilent, row.isForce);
        EXPECT_FALSE(roster.HasEnemy());
        if (!row.ends) {
            RunFrames(100);
            EXPECT_TRUE(roster.WaveSpawned()) << "a silent removal never ends a wave";
            EXPECT_EQ(ends, endsBefore);
            EXPECT_EQ(days, daysBefore);
            continue;
        }
        EXPECT_NEAR(SecondsUntilTheWaveEnds(), row.endsAfter, 1.5 * Frame);
        EXPECT_EQ(ends, endsBefore + 1);
        EXPECT_EQ(days, daysBefore + 1) << "the next day starts once";
        EXPECT_EQ(roster.DamageTier(), 0);
    }
}

// A roster dropped mid-wave: scripts, removal waits, death runs and reservations never resume into it or
// into its units (the address sanitizer build checks the memory).
TEST_F(FoeEntityTest, ARosterDroppedMidWaveLeavesNothingRunning)
{
    auto dying = std::make_unique<DestroySelfAbility>();
    dying->AwaitedBetweenDestroy = 1.0f;
    behaviour.OnDeathAbilities.push_back(std::move(dying));
    auto local = std::make_unique<FoeEntity>(prefabs, &time);
    local->SetWaveSettings(&waves);
    local->Init([] {});
    IUnitEntity* first = local->CreateEnemy(&kind, {-3, 0}, {}, nullptr);
    local->CreateEnemy(&kind, {-4, 0}, {}, nullptr);
    local->SetAwaitedSpawnWaveTime(2.0f);
    HealthActions::Kill(nullptr, dynamic_cast<UnitEntity*>(first), {}); // its death run and no wait yet
    for (int i = 0; i < 5; ++i) {
        App().RunFrame();
        local->Tick();
    }
    local.reset();
    RunFrames(120);
    EXPECT_EQ(ends, 0);
}

TEST_F(FoeEntityTest, ARunWithoutAChosenProfileIsNormalAndOutlinesNoEnemy)
{
    ProfileEntity::SetIsSteamDeck(true);
    EXPECT_EQ(roster.CurrentDifficulty(), Difficulty::Normal);
    UnitEntity& enemy = Enemy({-3, 0});
    EXPECT_FALSE(enemy.IsOutline());
    ProfileEntity::SetIsSteamDeck(false);
}

TEST_F(FoeEntityTest, NothingIsMadeWhileSpawningIsOffOrBeforeInitialisation)
{
    roster.SetCanSpawning(false);
    EXPECT_EQ(roster.CreateEnemy(&kind, {-3, 0}, {}, nullptr), nullptr);
    roster.SetCanSpawning(true);
    roster.Deinit([] {});
    EXPECT_EQ(roster.CreateEnemy(&kind, {-3, 0}, {}, nullptr), nullptr);
    EXPECT_FALSE(roster.HasEnemy());
    EXPECT_FALSE(roster.WaveSpawned());
    EXPECT_EQ(starts, 0);
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

using namespace enemiestest;

class NoMovement final : public IMovementInput {
public:
    engine::Event<engine::Vec2>& OnInput() override { return m_OnInput; }
    float Horizontal() const override { return 0.0f; }
    float Vertical() const override { return 0.0f; }

private:
    engine::Event<engine::Vec2> m_OnInput;
};

// The hero is a plain unit standing at the origin.
class StandingHero final : public ISessionFactory<IUnitEntity, engine::Vec3> {
public:
    explicit StandingHero(engine::Scene& scene) : m_Scene(scene) {}
    std::unique_ptr<IUnitEntity> Create(engine::Vec3) override { return std::make_unique<FakeUnit>(m_Scene, "Hero"); }

private:
    engine::Scene& m_Scene;
};

class DistanceWatcherTest : public EnemyRunTest {
protected:
    DistanceWatcherTest()
    {
        hero.Init([] {});
        watched.SetWaveSettings(&waves);
        watched.Init([] {});
        watched.OnWaveSpawned.Add([this](bool started) { ends += started ? 0 : 1; });
        waves.MaxDistanceForEnemiesToDefeatWave = 5.0f;
    }
    ~DistanceWatcherTest() override
    {
        watched.CleanUp(/*isSilent*/ true, /*isForce*/ false);
        hero.Deinit([] {});
    }
    void RunWatchedFrame()
    {
        App().RunFrame();
        watched.Tick();
    }

    StandingHero heroFactory{scene};
    NoMovement movement;
    PlayerAbilityTable abilities;
    PlayerEntity hero{heroFactory, movement, prefabs, abilities};
    FoeEntity watched{prefabs, &time, &hero};
    int ends = 0;
};

TEST_F(DistanceWatcherTest, AWaveFarFromTheHeroIsClearedOnceAndTheFlagGoesTheNextTick)
{
    struct Row {
        float interval;   // TimeForEnemiesToDefeatWave
        double clearedAt; // s of real time after the first enemy
    };
    for (const Row row : {Row{2.7f, 2.0}, Row{0.5f, 0.0}}) {
        SCOPED_TRACE(row.interval);
        waves.TimeForEnemiesToDefeatWave = row.interval;
        engine::ScopedCapture log;
        const int endsBefore = ends;
        ASSERT_NE(watched.CreateEnemy(&kind, {-20, 0}, {}, nullptr), nullptr);
        watched.CreateEnemy(&kind, {-30, 0}, {}, nullptr);
        const double start = engine::Time::RealTime();
        // The watcher runs in the frame's task pass; the roster's tick after it consumes the flag.
        int frames = 0;
        while (frames++ < 1000) {
            App().RunFrame();
            if (watched.IsWaveDefeat())
                break;
            watched.Tick();
        }
        ASSERT_TRUE(watched.IsWaveDefeat());
        EXPECT_NEAR(engine::Time::RealTime() - start, row.clearedAt, 2.5 * Frame);
        EXPECT_TRUE(watched.HasEnemy()) << "the tick clears the wave";
        watched.Tick();
        EXPECT_FALSE(watched.IsWaveDefeat());
        EXPECT_FALSE(watched.HasEnemy());
        EXPECT_EQ(ends, endsBefore + 1) << "at once, without the wait";
        for (int i = 0; i < 200; ++i)
            RunWatchedFrame();
        EXPECT_EQ(log->Count("IsWaveDefeat"), 1u);
    }
}

TEST_F(DistanceWatcherTest, AnEnemyNearTheHeroKeepsTheWaveChecksGoingOncePerFrameBelowASecond)
{
    waves.TimeForEnemiesToDefeatWave = 0.5f;
    IUnitEntity* near = watched.CreateEnemy(&kind, {-3, 0}, {}, nullptr);
    watched.CreateEnemy(&kind, {-30, 0}, {}, nullptr);
    for (int i = 0; i < 120; ++i)
        RunWatchedFrame();
    EXPECT_FALSE(watched.IsWaveDefeat());
    EXPECT_TRUE(watched.WaveSpawned());
    near->SetPosition({-40, 0});
    App().RunFrame();
    EXPECT_TRUE(watched.IsWaveDefeat()) << "the next frame's check finds everybody far";
    watched.Tick();
    EXPECT_FALSE(watched.HasEnemy());
}

} // namespace
} // namespace durnhold
