// The behaviour runner frame by frame: passes, the stun, pause, deaths, stops and the death run, spawning
// paths, failures, and an unload in the middle of a run.
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/async/Yield.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/enemies/ai/EnemyAi.h"
#include "tests/game/enemies/EnemiesTestSupport.h"

namespace durnhold {
namespace {

using namespace enemiestest;
using engine::async::Task;

// Each yield is resumed by the next frame's scheduler update, so a wait of n frames started before
// Frame() ends inside the n-th one. With 0 it finishes at once.
Task<void> WaitFrames(IUnitEntity& unit, int frames)
{
    for (int i = 0; i < frames; ++i)
        co_await engine::async::Yield{};
}

Task<void> WaitReal(IUnitEntity& unit, double seconds, CancellationToken token)
{
    // Counts real time, so it runs on at time scale 0. The token is passed along so that a stop
    // ends the wait early instead of leaving the run asleep for the rest of the seconds.
    co_await engine::async::Delay(seconds, token.StopToken());
}

// Waits frame by frame for this much scaled game time, as a step that waits on game time does.
Task<void> WaitGameTime(IUnitEntity& unit, double seconds)
{
    // The end is fixed once, in scaled time. At time scale 0 the clock stands still and the loop
    // keeps yielding, one test per frame, until the scale is raised again.
    const double until = engine::Time::TimeSinceStart() + seconds;
    while (engine::Time::TimeSinceStart() < until)
        co_await engine::async::Yield{};
}

class EnemyAiTest : public BehaviourTest {
protected:
    ScriptedStep* Step(std::vector<std::unique_ptr<IUnitAbility>>& list, std::function<Task<void>(AiContext&)> body = {})
    {
        // The list owns the step and the caller gets a plain pointer for reading its counts. A
        // growing list moves the owning pointers and not the steps, so earlier results stay valid
        // while the list keeps them.
        list.push_back(std::make_unique<ScriptedStep>(std::move(body)));
        return static_cast<ScriptedStep*>(list.back().get());
    }
    ScriptedStep* Life(std::function<Task<void>(AiContext&)> body = {}) { return Step(behaviour.Abilities, std::move(body)); }
    ScriptedStep* Death(std::function<Task<void>(AiContext&)> body = {}) { return Step(behaviour.OnDeathAbilities, std::move(body)); }

    // With an empty path the life run starts inside the constructor, so steps meant for the first
    // pass must be added before this call. Keep makes the fixture drop the runner before the unit
    // it refers to.
    EnemyAi& Runner(FakeUnit& unit, std::vector<engine::Vec3> path = {})
    {
        return Keep(std::make_unique<EnemyAi>(unit, &kind, &behaviour, nullptr, std::move(path)));
    }

    // Runners get its address, not a copy, so a step added after a runner was made is still seen
    // by that runner's later passes.
    AiBehaviour behaviour;
    EnemyDescription kind;
};

TEST_F(EnemyAiTest, WithoutCycleTheLifeListRunsOnceAndTheRunEnds)
{
    behaviour.IsCycle = false;
    ScriptedStep* a = Life();
    // The first step finishes without waiting, so this one starts in the same call, still within
    // the construction. Its two frames plus the one that closes the pass make three until the run
    // succeeds.
    ScriptedStep* b = Life([](AiContext& c) { return WaitFrames(*c.Unit, 2); });
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit);
    EXPECT_TRUE(runner.IsStartedBehaviourLogic()) << "an empty path starts the run inside the construction";
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 1);
    Frames(2);
    EXPECT_FALSE(runner.Run().IsCompleted()) << "the pass closes with one more frame";
    Frame();
    EXPECT_TRUE(runner.Run().IsSucceeded());
    // Ample time for a second pass, which would show as a count of 2.
    Frames(10);
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 1);
    EXPECT_FALSE(unit.dead) << "it stays idle until it is removed";
}

TEST_F(EnemyAiTest, AnEmptyLifeListPassesOncePerFrameAndSeesStepsAddedLater)
{
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit);
    // An empty pass tests only whether the unit is dead, once, before it begins.
    EXPECT_EQ(unit.deadQueries, 1);
    Frames(5);
    // One query from the pass in the construction and one from each of five frames. This makes the
    // query count a measure of how many passes were begun.
    EXPECT_EQ(unit.deadQueries, 6);
    EXPECT_FALSE(runner.Run().IsCompleted());

    ScriptedStep* added = Life(); // the list is read again at every pass
    Frame();
    EXPECT_EQ(added->runs, 1);
    Frames(3);
    EXPECT_EQ(added->runs, 4);

    // Set between frames, so the next pass finds it at its opening test and ends before the added
    // step can run a fifth time.
    unit.dead = true;
    Frame();
    EXPECT_TRUE(runner.Run().IsSucceeded());
    EXPECT_EQ(added->runs, 4);
}

TEST_F(EnemyAiTest, AStunHoldsTheLoopBeforeTheNextStepAndResumesWithThatStep)
{
    behaviour.IsCycle = false;
    ScriptedStep* a = Life([](AiContext& c) { return WaitFrames(*c.Unit, 1); });
    ScriptedStep* b = Life();
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit);
    // The first step has already started and is waiting. A pause does not interrupt it; it takes
    // effect where the loop would start the next step.
    runner.PauseExecutingBehaviour(true);
    Frames(4); // a ends in the first of them; the loop then holds before b
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 0);
    runner.PauseExecutingBehaviour(false);
    Frame();
    EXPECT_EQ(b->runs, 1);
    // Still 1: the loop goes on from where it was held and does not begin the list again.
    EXPECT_EQ(a->runs, 1);
}

TEST_F(EnemyAiTest, AtTimeScaleZeroTheRunGoesOnWhileOnlyAGameTimeWaitHolds)
{
    int ticks = 0, realWaits = 0, gameWaits = 0;
    Life([&](AiContext& c) -> Task<void> {
        ++ticks;
        return Done();
    });
    FakeUnit& counting = MakeUnit("Counting");
    EnemyAi& steady = Runner(counting);

    AiBehaviour waiting;
    // One pass only, so each wait can be counted at most once however many frames follow.
    waiting.IsCycle = false;
    waiting.Abilities.push_back(std::make_unique<ScriptedStep>([&](AiContext& c) -> Task<void> {
        // The inner lambda is the coroutine and captures nothing. A coroutine lambda reaches its
        // captures through the lambda object, which may be gone when it resumes; parameters are
        // kept in the coroutine's own frame, here as references to things that live longer.
        return [](IUnitEntity& unit, AiContext& c, int& realWaits) -> Task<void> {
            co_await WaitReal(unit, 0.1, c.Token);
            ++realWaits;
        }(*c.Unit, c, realWaits);
    }));
    waiting.Abilities.push_back(std::make_unique<ScriptedStep>([&](AiContext& c) -> Task<void> {
        return [](IUnitEntity& unit, int& gameWaits) -> Task<void> {
            co_await WaitGameTime(unit, 0.1);
            ++gameWaits;
        }(*c.Unit, gameWaits);
    }));
    FakeUnit& waiter = MakeUnit("Waiter");
    Keep(std::make_unique<EnemyAi>(waiter, &kind, &waiting, nullptr, std::vector<engine::Vec3>{}));

    engine::Time::SetTimeScale(0.0f);
    Frames(20);
    // One pass in the construction, before the scale was set to 0, and one for each of the 20
    // frames.
    EXPECT_EQ(ticks, 21) << "one pass a frame, paused or not";
    EXPECT_EQ(realWaits, 1) << "a real-time wait runs while paused";
    EXPECT_EQ(gameWaits, 0) << "a game-time wait holds";
    engine::Time::SetTimeScale(1.0f);
    // Six frames give 0.12 s of game time. The wait needs 0.1 s, which five inexact steps of 0.02
    // s would only just reach.
    Frames(6);
    EXPECT_EQ(gameWaits, 1);
    EXPECT_FALSE(steady.Run().IsCompleted());
}

TEST_F(EnemyAiTest, AUnitKilledDuringAStepEndsTheRunOneFrameLater)
{
    ScriptedStep* killer = Life([](AiContext& c) {
        // Sets the flag alone, without Destroy, so the scene object stays and the loop has nothing
        // but IsDead to go by.
        static_cast<FakeUnit*>(c.Unit)->dead = true;
        return WaitFrames(*c.Unit, 1);
    });
    ScriptedStep* after = Life();
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit);
    // The killing step is not cut short: it gets its frame, and the unit is tested after it,
    // before the next step would start.
    Frame(); // the killing step ends; the loop starts nothing more and yields
    EXPECT_FALSE(runner.Run().IsCompleted());
    Frame();
    EXPECT_TRUE(runner.Run().IsSucceeded());
    EXPECT_EQ(killer->runs, 1);
    EXPECT_EQ(after->runs, 0);
}

TEST_F(EnemyAiTest, AStopWithTheDeathBehaviourClearedDestroysTheUnitWithoutDeathSteps)
{
    engine::ScopedCapture capture;
    Life([](AiContext& c) {
        // Written to the life context while the step runs in the construction, so it is in place
        // well before the stop reads it.
        c.CanStartDeathBehaviour = false; // the kamikaze landing does this
        return WaitReal(*c.Unit, 10.0, c.Token);
    });
    ScriptedStep* death = Death();
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit);
    Frame();
    Task<void> stop = runner.StopExecutingBehaviour();
    // With no death run to wait for, the stop is finished when the call returns, before any frame.
    EXPECT_TRUE(stop.IsSucceeded());
    EXPECT_TRUE(unit.dead) << "dead at once";
    EXPECT_FALSE(runner.HasDisposedSource());
    Frame();
    EXPECT_TRUE(runner.Run().IsCompleted()) << "the life run's wait ended with the stop";
    // FakeUnit::Destroy marks the unit dead at once, but the scene removes the object in
    // EndOfFrame. From then on the unit's reference is empty and Name() gives an empty string.
    EXPECT_EQ(unit.Name(), "") << "the object went at the end of the frame";
    Frames(10);
    EXPECT_EQ(death->runs, 0);
    EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u) << "a cancelled run ends quietly";
}

TEST_F(EnemyAiTest, TheDeathRunPutsTheUnitBackAfter50msThenRunsTheDeathListOnce)
{
    engine::ScopedCapture capture;
    Life([](AiContext& c) { return WaitReal(*c.Unit, 10.0, c.Token); });
    std::vector<engine::Vec2> seenAt;
    ScriptedStep* death = Death([&seenAt](AiContext& c) {
        // Taken inside the step, so it shows that the unit was put back before the death list
        // began and not after it.
        seenAt.push_back(c.Unit->Position());
        return Done();
    });
    behaviour.IsCycle = true; // the death list runs once whatever it says
    FakeUnit& unit = MakeUnit("Crawler", {1, 2});
    EnemyAi& runner = Runner(unit);
    AiContext* life = runner.Context();
    Frame();
    Task<void> stop = runner.StopExecutingBehaviour();
    EXPECT_NE(runner.Context(), life) << "a fresh context for the death run";
    EXPECT_TRUE(runner.HasDisposedSource());
    // Moved after the stop was requested. The unit must return to {1, 2}, where it stood at the
    // stop, and not to where it is when the wait ends.
    unit.SetPosition({9, 9}); // a push during the wait is undone
    Frames(2);                // 40 ms
    EXPECT_EQ(death->runs, 0);
    EXPECT_EQ(unit.Position(), (engine::Vec2{9, 9}));
    // Frames come every 20 ms, so the 50 ms wait is still open at 40 ms and is found to be over in
    // the third frame, which also runs the death list.
    Frame(); // 60 ms
    EXPECT_EQ(death->runs, 1);
    EXPECT_EQ(seenAt, (std::vector<engine::Vec2>{{1, 2}}));
    // As in a life run, the pass takes one more frame to close, and only then does the stop
    // succeed.
    Frame();
    EXPECT_TRUE(stop.IsSucceeded());
    EXPECT_FALSE(runner.HasDisposedSource()) << "the source is released after the death run";
    Frames(10);
    EXPECT_EQ(death->runs, 1);
    EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(EnemyAiTest, ADroppedRunnerStopsItsLifeRunButLetsAStartedDeathRunFinish)
{
    ScriptedStep* life = Life();
    ScriptedStep* death = Death([](AiContext& c) { return WaitFrames(*c.Unit, 3); });
    FakeUnit& unit = MakeUnit();
    {
        // Held on the stack and not through Keep, because the moment at which the runner is
        // destroyed is what is being tested.
        EnemyAi dropped(unit, &kind, &behaviour, nullptr, {});
        EXPECT_EQ(life->runs, 1);
    }
    // A life run that went on would have added one run in each of these frames.
    Frames(3);
    EXPECT_EQ(life->runs, 1) << "the life run ended at its next test";

    auto runner = std::make_unique<EnemyAi>(unit, &kind, &behaviour, nullptr, std::vector<engine::Vec3>{});
    runner->StopExecutingBehaviour().Forget();
    // Taken after the stop, so it is the death run, and before the reset, since the runner cannot
    // be asked afterwards.
    Task<void> deathRun = runner->Run();
    runner.reset(); // the roster lets go right after starting the stop
    // Three frames for the 50 ms wait, three for the step and one to close the pass: seven, so ten
    // are enough.
    Frames(10);
    EXPECT_EQ(death->runs, 1);
    EXPECT_TRUE(deathRun.IsSucceeded());
}

TEST_F(EnemyAiTest, AFailingStepEndsTheRunWithOneLineNamingTheUnitAndTheStepKind)
{
    engine::ScopedCapture capture;
    // There is no co_ keyword in the body, so this is no coroutine: the exception leaves the call
    // to the step itself and not a task. It happens during the runner's construction, which must
    // still succeed.
    Life([](AiContext&) -> Task<void> { throw std::runtime_error("no target in reach"); });
    ScriptedStep* after = Life();
    FakeUnit& unit = MakeUnit("Crawler 7");
    EnemyAi& runner = Runner(unit);
    Frames(3);
    EXPECT_TRUE(runner.Run().IsCompleted());
    EXPECT_EQ(after->runs, 0);
    // An assertion that ends the test, because the next line reads the first captured entry and
    // needs one to be there.
    ASSERT_EQ(capture->CountSeverity(engine::Severity::Error), 1u);
    const std::string line = capture->Lines().front().text;
    EXPECT_NE(line.find("\"Crawler 7\""), std::string::npos) << line;
    EXPECT_NE(line.find("step ScriptedStep failed"), std::string::npos) << line;
    EXPECT_NE(line.find("no target in reach"), std::string::npos) << line;
}

TEST_F(EnemyAiTest, TheSpawningPathIsWalkedPointByPointBeforeTheRunStarts)
{
    ScriptedStep* life = Life();
    FakeUnit& unit = MakeUnit("Crawler", {0, 0});
    // Points have three coordinates, but the unit moves in two: the 5 in the first one must have
    // no influence.
    EnemyAi& runner = Runner(unit, {{1, 0, 5}, {1, 1, 0}});
    EXPECT_FALSE(runner.IsStartedBehaviourLogic());
    runner.Tick();
    ASSERT_EQ(unit.moves.size(), 1u);
    EXPECT_EQ(unit.moves.back(), (engine::Vec2{1, 0})) << "towards the point's x and y";
    // FakeUnit records a move without carrying it out, so the test places the unit itself. The
    // point {1, 0} is then about 0.27 away (0.25 in x, 0.1 in y).
    unit.SetPosition({0.75f, 0.1f}); // within 0.3 of the first point
    runner.Tick();
    EXPECT_EQ(runner.MovingPathPointIndex(), 1);
    EXPECT_EQ(unit.moves.size(), 1u) << "reaching a point is a tick without a move";
    runner.Tick();
    // The direction is the plain difference to the point, {0.25, 0.9}, and is not scaled to length
    // 1.
    EXPECT_EQ(unit.moves.back(), (engine::Vec2{1, 1}) - unit.Position());
    // 0.2 from the last point. The tick that reaches it starts the life run itself, again without
    // a move.
    unit.SetPosition({1, 0.8f});
    runner.Tick();
    EXPECT_TRUE(runner.IsStartedBehaviourLogic());
    EXPECT_EQ(life->runs, 1);
    EXPECT_EQ(unit.moves.size(), 2u);
    // The runner ticks its unit in each of its four ticks, including those that make no move.
    EXPECT_EQ(unit.ticks, 4);
}

TEST_F(EnemyAiTest, AStopWhileStillOnThePathRunsTheDeathListAsAFreshContextWould)
{
    ScriptedStep* life = Life();
    ScriptedStep* death = Death();
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit, {{5, 0, 0}});
    // The context is made when a run starts, so there is none while the unit is on its path.
    EXPECT_EQ(runner.Context(), nullptr);
    runner.PauseExecutingBehaviour(true); // nothing to pause yet
    Task<void> stop = runner.StopExecutingBehaviour();
    // Three frames for the 50 ms wait and one to close the death pass. No life step ever had the
    // chance to clear the death behaviour, so the list runs.
    Frames(4);
    EXPECT_EQ(death->runs, 1);
    // Running the death list does not destroy the unit; that is left to its steps, and this one
    // does nothing.
    EXPECT_FALSE(unit.dead);
    runner.Tick(); // a stopped runner walks no further and starts no life run
    EXPECT_EQ(life->runs, 0);
    EXPECT_TRUE(unit.moves.empty());
    EXPECT_TRUE(stop.IsSucceeded());
}

TEST_F(EnemyAiTest, InjectionReachesTheLifeStepsThenTheDeathStepsThroughTheScenesFactory)
{
    std::vector<std::string> order;
    ScriptedStep* life1 = Life();
    ScriptedStep* life2 = Life();
    ScriptedStep* death = Death();
    engine::di::Container container("Game");
    container.Bind<InjectedCreatingPrefabsFactory>();
    FakeUnit& unit = MakeUnit();
    EnemyAi& runner = Runner(unit);
    container.Inject(runner);
    // The steps belong to the shared behaviour and not to a runner, so they are injected once per
    // enemy and must bear being injected repeatedly.
    container.Inject(runner); // a second enemy of the kind injects the shared steps again
    EXPECT_EQ(life1->injections, 2);
    EXPECT_EQ(life2->injections, 2);
    EXPECT_EQ(death->injections, 2);
    EXPECT_TRUE(runner.CheckDescription(&kind));
    EnemyDescription twin; // the same content, another asset
    // Descriptions are told apart by identity: equal content does not make another asset match.
    EXPECT_FALSE(runner.CheckDescription(&twin));
}

TEST_F(EnemyAiTest, AnUnloadInTheMiddleOfRunsResumesNothing)
{
    int resumed = 0;
    // A scene of its own and not the fixture's, so that it can be destroyed in the middle of the
    // test.
    auto scene = std::make_unique<engine::Scene>("Game", 3);
    AiBehaviour waiting, yielding, stunned;
    waiting.Abilities.push_back(std::make_unique<ScriptedStep>([&resumed](AiContext& c) -> Task<void> {
        return [](IUnitEntity& unit, AiContext& c, int& resumed) -> Task<void> {
            co_await WaitReal(unit, 0.1, c.Token);
            ++resumed;
        }(*c.Unit, c, resumed);
    }));
    yielding.Abilities.push_back(std::make_unique<ScriptedStep>([&resumed](AiContext& c) -> Task<void> {
        return [](IUnitEntity& unit, int& resumed) -> Task<void> {
            co_await engine::async::Yield{};
            ++resumed;
        }(*c.Unit, resumed);
    }));
    stunned.Abilities.push_back(std::make_unique<ScriptedStep>());
    stunned.Abilities.push_back(std::make_unique<ScriptedStep>([&resumed](AiContext&) {
        ++resumed;
        return Done();
    }));
    std::vector<std::unique_ptr<FakeUnit>> units;
    std::vector<std::unique_ptr<EnemyAi>> runners;
    // Each runner is caught in a different kind of wait: a timed delay, a frame yield and the hold
    // of a stun.
    for (AiBehaviour* b : {&waiting, &yielding, &stunned}) {
        units.push_back(std::make_unique<FakeUnit>(*scene, "Enemy"));
        runners.push_back(std::make_unique<EnemyAi>(*units.back(), &kind, b, nullptr, std::vector<engine::Vec3>{}));
    }
    // The last one made, which has the stunned behaviour. Its first pass already ran in the
    // construction, so the pause holds it from the next one.
    runners.back()->PauseExecutingBehaviour(true);
    Frame();
    // Clears what was counted legitimately before the unload: the stunned behaviour's second step
    // in its first pass and the yielding step during the frame above.
    resumed = 0;

    // The scene goes with its objects, then the roster with its runners and units.
    scene.reset();
    // Runners refer to their units, so they go first.
    runners.clear();
    units.clear();
    // 0.4 s, well past the 0.1 s delay, so a wait that had survived the unload would have come due
    // and been counted.
    Frames(20);
    EXPECT_EQ(resumed, 0);
    // Beyond nothing having resumed, nothing may be left registered either: a waiting entry would
    // be carried into later frames.
    EXPECT_EQ(engine::async::Yield::PendingCount(), 0u);
    EXPECT_EQ(engine::async::Scheduler::Main().WatchedCount(), 0u);
}

} // namespace
} // namespace durnhold
