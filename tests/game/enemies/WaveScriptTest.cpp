// Night waves and their scripts in a running headless game: the script of the day, nights that would never
// end, groups apart in time, pauses, the spawn point choice and the logic steps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/enemies/waves/AtPoint.h"
#include "game/enemies/waves/WaveActions.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/enemies/waves/WaveTrigger.h"
#include "game/units/health/HealthActions.h"
#include "game/units/points/EnemySpawnPoint.h"
#include "tests/game/enemies/EnemyRunSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;
using engine::async::Task;

// Fixture for tests that build their scripts in code. `waves.Waves` and the trigger entries hold
// plain pointers, so the scripts are owned here and stay valid until the test is over.
class WaveScriptTest : public EnemyRunTest {
protected:
    WaveScriptTest()
    {
        // Counts day starts, the sign by which these tests see that a night has ended. Tests with
        // several nights set it back to 0 before each one they measure.
        time.OnDayStarted.Add([this] { ++days; });
        Point({-3, 0}, &ground);
    }
    // Adds a tagged spawn point and hands the roster the whole list again, so earlier points stay
    // in use. The constructor makes one at x = -3 tagged `ground`; a test that needs a choice adds
    // more.
    void Point(engine::Vec2 at, PointTag* tag)
    {
        engine::SceneObject& object = scene.CreateObject("SpawnPoint");
        object.SetPosition(at);
        auto& point = object.AddComponent<EnemySpawnPoint>();
        point.SpawnPointTag = tag;
        m_Points.emplace_back(&point);
        roster.SetWallSpawnPoints(m_Points, -50, 50);
    }
    // Builds a step that spawns one enemy at a point with the given tag. Enemy and tag are kept by
    // address, so both must outlive the run of the script.
    std::unique_ptr<waves::SpawnEnemy> Spawn(EnemyDescription& enemy, PointTag* tag)
    {
        auto step = std::make_unique<waves::SpawnEnemy>();
        step->Enemy = &enemy;
        auto at = std::make_unique<waves::AtPoint>();
        at->Tag = tag;
        step->Position = std::move(at);
        return step;
    }
    std::unique_ptr<waves::Wait> Wait(int seconds)
    {
        auto step = std::make_unique<waves::Wait>();
        step->Time = seconds;
        return step;
    }
    // Wraps the steps in one `And`, which runs them in order, so a `Wait` holds back the steps
    // after it. The setting lives on the heap, so the returned reference survives later growth of
    // `m_Scripts`.
    WaveSetting& Script(std::vector<std::unique_ptr<IWaveAction>> actions)
    {
        auto all = std::make_unique<waves::And>();
        all->Actions = std::move(actions);
        m_Scripts.push_back(std::make_unique<WaveSetting>());
        m_Scripts.back()->Wave = std::move(all);
        return *m_Scripts.back();
    }
    // A braced list would have to copy its elements, which `unique_ptr` forbids. The fold pushes
    // the steps one by one instead, from left to right, so the script keeps the order written in
    // the test.
    template <class... A>
    static std::vector<std::unique_ptr<IWaveAction>> Steps(A... steps)
    {
        std::vector<std::unique_ptr<IWaveAction>> out;
        (out.push_back(std::move(steps)), ...);
        return out;
    }
    void KillFirst()
    {
        // `front()` needs a living enemy, so callers first assert or wait for the number they
        // expect.
        UnitEntity& unit = *roster.EnemyEntities().front();
        HealthActions::Kill(nullptr, &unit, unit.Position());
    }
    // Compares descriptions by address, not by content. Two kinds with the same prefab, behaviour
    // and health are therefore still counted apart.
    int Count(const EnemyDescription& of) const
    {
        int n = 0;
        for (const auto& unit : roster.EnemyEntities())
            n += &unit->Description() == &of ? 1 : 0;
        return n;
    }

    PointTag ground;
    int days = 0;

private:
    std::vector<engine::Ref<EnemySpawnPoint>> m_Points;
    std::vector<std::unique_ptr<WaveSetting>> m_Scripts;
};

TEST_F(WaveScriptTest, ANightRunsTheScriptOfItsDayAndTheLastOneForLaterDays)
{
    EnemyDescription second, third;
    // Both kinds borrow what `kind` needs to spawn, but are objects of their own, so `Count` can
    // tell which script ran.
    for (EnemyDescription* k : {&second, &third}) {
        k->UnitPrefab = kind.UnitPrefab;
        k->AiBehaviour = kind.AiBehaviour;
        k->Health = kind.Health;
    }
    waves.Waves = {&Script(Steps(Spawn(kind, &ground))), &Script(Steps(Spawn(second, &ground))),
                   &Script(Steps(Spawn(third, &ground)))};
    struct Row {
        int day;
        const EnemyDescription* made;
    };
    // Days count from 0: day 0 runs entry 0 and day 2 runs entry 2. Day 7 lies past the end of the
    // three entries and falls back to the last one.
    for (const Row row : {Row{0, &kind}, Row{1, &second}, Row{2, &third}, Row{7, &third}}) {
        SCOPED_TRACE(row.day);
        roster.DayEnded(row.day);
        RunFrames(10);
        ASSERT_EQ(roster.EnemyEntities().size(), 1u);
        EXPECT_EQ(Count(*row.made), 1);
        // Removes the row's enemy by force; otherwise it would still stand in the next row and
        // break the check for exactly one enemy.
        roster.CleanUp(/*isSilent*/ false, /*isForce*/ true);
    }
}

TEST_F(WaveScriptTest, ANightThatMakesNoEnemyStartsTheNextDayOnceAndSaysWhy)
{
    // No spawn point carries this tag, so a spawn that asks for it finds no place and the night
    // stays without enemies.
    PointTag nowhere;
    WaveSetting& idle = Script(Steps(Spawn(kind, &nowhere)));
    struct Row {
        const char* what;
        std::vector<WaveSetting*> list;
        bool skip;
        const char* line;
    };
    const std::vector<Row> rows{
        {"an empty list", {}, false, "field 'Waves': empty, there is no night wave for day 3"},
        {"a script whose spawn points are missing", {&idle}, false, "Can't spawn enemy at point with tag"},
        {"skipped waves", {&idle}, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new capture for each row, so a line logged by one row can't satisfy the check of the
        // next.
        engine::ScopedCapture log;
        days = 0;
        waves.Waves = row.list;
        roster.SetSkipWaves(row.skip);
        roster.DayEnded(3);
        // Waits longer than an empty night needs. With `days` expected to be exactly 1, the row
        // fails both when the night never ends and when it starts the day twice.
        RunFrames(30);
        EXPECT_EQ(days, 1);
        EXPECT_FALSE(roster.HasEnemy());
        if (row.line) {
            EXPECT_TRUE(log->Contains(row.line));
        }
    }
    // The nights below must really run their scripts, and the last row left skipping switched on.
    roster.SetSkipWaves(false);

    // A spawn without its kind fails the script with a line naming the field; the night still ends.
    {
        engine::ScopedCapture log;
        days = 0;
        auto spawn = Spawn(kind, &ground);
        spawn->Enemy = nullptr;
        waves.Waves = {&Script(Steps(std::move(spawn)))};
        roster.DayEnded(5);
        RunFrames(10);
        EXPECT_TRUE(log->Contains("Actions.Waves.SpawnEnemy: field 'Enemy': missing"));
        EXPECT_EQ(days, 1);
    }

    // A script stopped with the roster starts no day.
    days = 0;
    // The wait is still running when the roster is torn down after 3 frames. At about 60 frames a
    // second, the 400 frames that follow last some 6.7 s, well past the 5 s wait, so a script that
    // had survived would have started the day by then.
    waves.Waves = {&Script(Steps(Wait(5)))};
    roster.DayEnded(4);
    RunFrames(3);
    roster.Deinit([] {});
    RunFrames(400);
    EXPECT_EQ(days, 0);
}

TEST_F(WaveScriptTest, GroupsTenSecondsApartKeepTheNightUntil50MsAfterTheLastEnemy)
{
    waves.Waves = {&Script(Steps(Spawn(kind, &ground), Spawn(kind, &ground), Wait(10), Spawn(kind, &ground),
                                 Spawn(kind, &ground)))};
    roster.DayEnded(0);
    RunFrames(12);
    ASSERT_EQ(roster.EnemyEntities().size(), 2u);
    RunFrames(60); // killed a second into the script's wait, so theirs ends after the next group is due
    KillFirst();
    KillFirst();
    // By now about 6.2 s have passed since the night began (12 + 60 + 300 frames), so the 10 s
    // wait still runs. No enemy is alive, yet the night must not end, because the second group is
    // still to come.
    RunFrames(static_cast<int>(5.0f / Frame));
    EXPECT_TRUE(roster.WaveSpawned()) << "the script's wait holds the night";
    EXPECT_EQ(days, 0);
    FramesUntil([&] { return roster.EnemyEntities().size() == 2; }, 1000);
    // One of the last two dies. The night has to go on while the other lives, even though the
    // script has nothing left to spawn.
    KillFirst();
    RunFrames(10);
    EXPECT_TRUE(roster.WaveSpawned());
    KillFirst();
    // Taken right after the last kill, so the difference below is the delay alone. Time moves in
    // whole frames, hence the tolerance of one and a half: at 60 frames a second, 0.025 to 0.075 s
    // pass.
    const double last = engine::Time::RealTime();
    FramesUntil([&] { return days > 0; }, 100);
    EXPECT_NEAR(engine::Time::RealTime() - last, 0.05, 1.5 * Frame);
    // Another second of frames, to show that the same night doesn't start a second day.
    RunFrames(60);
    EXPECT_EQ(days, 1);
}

TEST_F(WaveScriptTest, APauseDelaysTheScriptsNextGroupByItsLength)
{
    EnemyDescription later;
    later.UnitPrefab = kind.UnitPrefab;
    later.AiBehaviour = kind.AiBehaviour;
    later.Health = kind.Health;
    WaveSetting& script = Script(Steps(Spawn(kind, &ground), Wait(10), Spawn(later, &ground)));
    const double start = engine::Time::RealTime();
    // Runs the script directly rather than through `DayEnded`, which gives the test the task whose
    // completion it checks at the end.
    Task<void> run = roster.RunScript(script, {});
    FramesUntil([&] { return Count(kind) == 1; }, 20);
    EXPECT_LE(engine::Time::RealTime() - start, 0.1 + Frame) << "within 0.1 s";
    const double first = engine::Time::RealTime();
    RunFrames(static_cast<int>(3.0f / Frame));
    // Scale 0 stops game time while `RealTime` runs on. The wait has used 3 s by now, stands still
    // for 5 s and then needs its remaining 7 s, which makes 15 s of real time.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(static_cast<int>(5.0f / Frame));
    engine::Time::SetTimeScale(1.0f);
    FramesUntil([&] { return Count(later) == 1; }, 2000);
    // 10 s of game time, 5 s of pause, and the next spawn's own spread of at most 0.1 s.
    EXPECT_GE(engine::Time::RealTime() - first, 15.0 - Frame);
    EXPECT_LE(engine::Time::RealTime() - first, 15.1 + 2 * Frame);
    EXPECT_TRUE(run.IsSucceeded());
}

TEST_F(WaveScriptTest, AtPointPicksAmongTheTaggedPointsEvenly)
{
    Point({-6, 0}, &ground);
    PointTag other;
    // A point with another tag: a pick at x = -9 would show that the tag was ignored.
    Point({-9, 0}, &other);
    // The fixed seed makes the 1000 picks the same on each run. For an even choice the standard
    // deviation is about 16, so the margin of 60 below is wide for chance but still catches a
    // clear bias.
    engine::Random::Global().Seed(25);
    waves::AtPoint at;
    at.Tag = &ground;
    int first = 0, second = 0;
    for (int i = 0; i < 1000; ++i) {
        engine::Vec2 position;
        ASSERT_TRUE(at.TryGet(roster.EnemySpawnPoints(), position));
        (position.x == -3 ? first : second)++;
        EXPECT_TRUE(position.x == -3 || position.x == -6);
    }
    EXPECT_NEAR(first, 500, 60);
    EXPECT_EQ(first + second, 1000);
}

TEST_F(WaveScriptTest, AnEmptyOrFailsAndAnEmptyOrSettingsCompletesAtOnce)
{
    waves::OrSettings none;
    Task<void> nothing = none.Handle(roster, {});
    EXPECT_TRUE(nothing.IsSucceeded());
    waves::Or empty;
    // The exception comes out of the call to `Handle` itself, not out of a task that has to be
    // looked at later.
    EXPECT_THROW(empty.Handle(roster, {}), std::invalid_argument);
    waves::Or holed;
    // The list isn't empty, so this reaches the check of the single entries, whose message names
    // the index of the bad one.
    holed.Actions.push_back(nullptr);
    try {
        Task<void> never = holed.Handle(roster, {});
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Actions.Waves.Logic.Or: field 'Actions[0]': missing");
    }
    EXPECT_FALSE(roster.HasEnemy());
}

TEST_F(WaveScriptTest, ATriggerRunsEachEntryOfACrossingOnceAndIgnoresCrossingsWhileWavesAreSkipped)
{
    EnemyDescription other;
    other.UnitPrefab = kind.UnitPrefab;
    other.AiBehaviour = kind.AiBehaviour;
    other.Health = kind.Health;
    TierDescription a, b;
    auto& trigger = scene.CreateObject("Trigger").AddComponent<WaveTrigger>();
    trigger.Inject(roster);
    // Two entries for the same crossing from `a` to `b`, with different kinds, so the test can see
    // that the first match doesn't keep the second from running.
    trigger.Waves = {{&a, &b, &Script(Steps(Spawn(kind, &ground)))}, {&a, &b, &Script(Steps(Spawn(other, &ground)))}};
    // The trigger gets a frame to start before the first crossing is reported to it.
    RunFrames(1); // started

    roster.SetSkipWaves(true);
    trigger.OnChangeTier(&a, &b);
    RunFrames(10);
    EXPECT_FALSE(roster.HasEnemy()) << "ignored while waves are skipped";
    roster.SetSkipWaves(false);

    // The direction counts: from `b` to `a` matches neither entry, though the tiers are the same.
    trigger.OnChangeTier(&b, &a);
    RunFrames(10);
    EXPECT_FALSE(roster.HasEnemy()) << "another crossing";
    // Both entries still run here, so the crossing ignored during skipping didn't use them up.
    trigger.OnChangeTier(&a, &b);
    RunFrames(10);
    EXPECT_EQ(Count(kind), 1);
    EXPECT_EQ(Count(other), 1) << "both entries of the crossing";
    trigger.OnChangeTier(&a, &b);
    RunFrames(10);
    EXPECT_EQ(roster.EnemyEntities().size(), 2u) << "the second crossing starts neither";
    EXPECT_TRUE(trigger.HasRun(0) && trigger.HasRun(1));
}

TEST_F(WaveScriptTest, DesignerDataNamesTheStepsWithTheirNamespaces)
{
    testsupport::TempDir folder;
    folder.Write("Waves/Night.json", R"({ "$type": "WaveSetting", "Wave": { "$type": "Actions.Waves.Logic.And", "Actions": [
        { "$type": "Actions.Waves.SpawnEnemy", "Enemy": null,
          "Position": { "$type": "Enemy.PositionProviders.AtPoint", "Tag": null } },
        { "$type": "Actions.Waves.Wait", "Time": 10 },
        { "$type": "Actions.Waves.Logic.Or", "Actions": [ { "$type": "Actions.Waves.Wait", "Time": 1 } ] },
        { "$type": "Actions.Waves.Logic.OrSettings", "Settings": [] } ] } })");
    engine::assets::AssetRegistry local{folder.Path()};
    RegisterGameAssetTypes(local);
    // Opened after the asset types are registered, so the error count below covers the loading
    // alone.
    engine::ScopedCapture log;
    auto* night = local.Load<WaveSetting>("Waves/Night");
    ASSERT_NE(night, nullptr);
    auto* all = dynamic_cast<waves::And*>(night->Wave.get());
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->Actions.size(), 4u);
    EXPECT_NE(dynamic_cast<waves::SpawnEnemy*>(all->Actions[0].get()), nullptr);
    // The concrete type shows that the namespaced name in `$type` was resolved, and the 10 that
    // the step's own field was read.
    EXPECT_EQ(dynamic_cast<waves::Wait*>(all->Actions[1].get())->Time, 10);
    // The null enemy and tag are no error at load time. A missing enemy is reported when the step
    // runs, as the test of nights without enemies shows.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
