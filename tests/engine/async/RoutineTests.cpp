/*
 * Starts small coroutines on the fixture's scheduler, moves time on by hand and checks after which
 * call each step has run. Start runs a routine to its first wait; each Frame() then moves the
 * clocks by 0.02 s and runs the update, physics and end-of-frame passes, so the expected counts
 * follow from the number of frames. The routines report through locals of the test: counters,
 * logs, and a guard whose flag drops when the coroutine frame is destroyed. Later cases end
 * routines by handle, by a failure, or by destroying or deactivating the owner.
 */
#include "engine/async/Routine.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/async/AsyncTestSupport.h"

namespace engine::async::testing {
namespace {

using RoutineTest = AsyncTest;

// Sets a flag when the routine's frame goes, however it ends.
struct Alive {
    // Points outside the coroutine frame, so a test can still read it after the frame is
    // destroyed.
    bool* flag;
    explicit Alive(bool* f) : flag(f) { *flag = true; }
    ~Alive() { *flag = false; }
};

// Counts its first step and one more after each wait, frames + 1 in all: with frames = 3 the count
// is 1 after Start and 4 on the third frame, where the routine ends. With frames = 0 it never
// waits and ends inside Start.
Routine CountFrames(int* count, int frames)
{
    for (int i = 0; i < frames; ++i) {
        ++*count;
        co_await NextFrame{};
    }
    ++*count;
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame)
{
    Host& owner = MakeOwner();
    int count = 0;
    const RoutineHandle handle = m_Scheduler.Start(owner, CountFrames(&count, 3));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(m_Scheduler.IsRunning(handle));
    Frame();
    EXPECT_EQ(count, 2);
    Frame();
    Frame();
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(m_Scheduler.IsRunning(handle));
    Frame();
    EXPECT_EQ(count, 4);
    EXPECT_EQ(m_Scheduler.RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineStartedDuringAPassWaitsForTheNextFrame)
{
    Host& owner = MakeOwner();
    int inner = 0;
    // A coroutine lambda reads its captures through the closure object, not from its own frame, so
    // the closure is a named local that outlives the routine's steps.
    auto outer = [&]() -> Routine {
        co_await NextFrame{};
        m_Scheduler.Start(owner, CountFrames(&inner, 5));
        co_await NextFrame{};
    };
    m_Scheduler.Start(owner, outer());
    Frame();
    EXPECT_EQ(inner, 1); // its first step only, not a second one in the same pass
    Frame();
    EXPECT_EQ(inner, 2);
}

TEST_F(RoutineTest, SecondsAreScaledTimeAndStandStillAtTimeScaleZero)
{
    Host& owner = MakeOwner();
    bool done = false;
    auto wait = [&]() -> Routine {
        co_await WaitForSeconds(0.1);
        done = true;
    };
    m_Scheduler.Start(owner, wait());
    // Four frames make 0.08 s, short of the 0.1 s asked for.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(done);
    Time::SetTimeScale(0.0f);
    // Twenty frames are 0.4 s of real time, more than enough to end the wait if it ignored the
    // time scale.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    Frame(); // the fifth 0.02 s
    EXPECT_TRUE(done);
}

// A real-time wait inside a nested routine runs on through a pause, and the scaled one beside it does not.
TEST_F(RoutineTest, RealSecondsRunOnAtTimeScaleZeroAlsoNested)
{
    Host& owner = MakeOwner();
    bool realDone = false, scaledDone = false, outerDone = false;
    auto inner = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.1);
        realDone = true;
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        outerDone = true;
    };
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(0.1);
        scaledDone = true;
    };
    // Both waits ask for 0.1 s and Frame() feeds both clocks the same 0.02 s, so only the time
    // scale of 0 tells them apart.
    Time::SetTimeScale(0.0f);
    m_Scheduler.Start(owner, outer());
    m_Scheduler.Start(owner, scaled());
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(realDone);
    Frame(); // the fifth 0.02 s of real time
    EXPECT_TRUE(realDone);
    // The outer routine goes on in the same pass in which the nested one ends, with no frame lost
    // between them.
    EXPECT_TRUE(outerDone);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1.0f);
}

// Stopping the outer routine takes the nested one's real-time wait with it: nothing after it runs.
TEST_F(RoutineTest, StoppingTheOuterRoutineStopsANestedRealTimeWait)
{
    Host& owner = MakeOwner();
    bool alive = false, after = false;
    auto inner = [&]() -> Routine {
        Alive guard(&alive);
        co_await WaitForSecondsRealtime(0.05);
        after = true;
    };
    auto outer = [&]() -> Routine { co_await inner(); };
    const RoutineHandle handle = m_Scheduler.Start(owner, outer());
    EXPECT_TRUE(alive);
    // Stop gets the outer handle only; the nested frame goes before Stop returns, which the guard
    // inside the nested routine shows.
    m_Scheduler.Stop(handle);
    EXPECT_FALSE(alive);
    // Five frames are 0.1 s of real time, twice the wait, so a wait left behind would have ended
    // by then.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(after);
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaitsResumeInTheirStages)
{
    Host& owner = MakeOwner();
    std::vector<std::string> log;
    auto routine = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        log.push_back("end");
        co_await WaitForFixedUpdate{};
        log.push_back("fixed");
        co_await WaitForFixedUpdate{};
        log.push_back("fixed");
        co_await WaitForEndOfFrame{};
        log.push_back("end");
    };
    m_Scheduler.Start(owner, routine());
    // The passes are called one by one instead of through Frame(), so that the log can be read
    // between them.
    Time::BeginFrame(0.02f);
    m_Scheduler.Update();
    EXPECT_TRUE(log.empty());
    m_Scheduler.EndOfFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    Time::BeginFrame(0.04f);
    m_Scheduler.Update();
    // Each physics step ends one wait: the first logs "fixed" and the routine waits again, the
    // second ends that new wait, so the log then holds end, fixed, fixed.
    m_Scheduler.FixedStep();
    m_Scheduler.FixedStep();
    EXPECT_EQ(log.size(), 3u);
    m_Scheduler.EndOfFrame();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideTheOuterOneAndPassesItsFailureOut)
{
    Host& owner = MakeOwner();
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await NextFrame{};
        log.push_back("inner after frame");
        throw std::runtime_error("inner broke");
    };
    auto outer = [&]() -> Routine {
        try {
            // The failure comes out of this co_await in the same pass in which the inner routine
            // threw, so an ordinary catch handles it and the outer routine can go on to wait
            // again.
            co_await inner();
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        co_await NextFrame{};
        log.push_back("outer end");
    };
    m_Scheduler.Start(owner, outer());
    EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner after frame", "caught inner broke"}));
    Frame();
    EXPECT_EQ(log.back(), "outer end");
}

TEST_F(RoutineTest, AnUncaughtFailureEndsTheRoutineAndIsLogged)
{
    ScopedCapture capture;
    Host& owner = MakeOwner();
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::out_of_range("wave 7 has no spawn point");
    };
    const RoutineHandle handle = m_Scheduler.Start(owner, failing());
    Frame();
    EXPECT_FALSE(m_Scheduler.IsRunning(handle));
    // The line names the owner's type and object as well as the exception's type and text.
    EXPECT_EQ(capture->Count("Routine of engine::async::testing::Host on \"owner\" failed: std::out_of_range: wave 7 has no spawn point"), 1u);
    EXPECT_EQ(capture->CountSeverity(Severity::Error), 1u);
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerAndTheirFrameGoes)
{
    Host& owner = MakeOwner("doomed");
    Host& other = MakeOwner("other");
    bool alive = false, otherAlive = false;
    int steps = 0;
    // The flag and counter are parameters, so two routines made from one lambda each have a flag
    // of their own while they share the counter.
    auto routine = [](bool* flag, int* steps) -> Routine {
        Alive guard(flag);
        while (true) {
            ++*steps;
            co_await NextFrame{};
        }
    };
    const RoutineHandle handle = m_Scheduler.Start(owner, routine(&alive, &steps));
    m_Scheduler.Start(other, routine(&otherAlive, &steps));
    EXPECT_TRUE(alive);
    DestroyOwner(owner);
    // Already stopped here, before any further routine pass has run.
    EXPECT_FALSE(m_Scheduler.IsRunning(handle));
    // Drops the first steps both routines took inside Start, so that only the next frame's steps
    // are counted.
    steps = 0;
    Frame();
    EXPECT_EQ(steps, 1); // only the other owner's routine
    EXPECT_FALSE(alive);
    EXPECT_TRUE(otherAlive);
    EXPECT_EQ(m_Scheduler.RunningCount(), 1u);
}

TEST_F(RoutineTest, StopEndsARoutineAtOnceOrAtItsNextWaitWhenItStopsItself)
{
    Host& owner = MakeOwner();
    bool alive = false;
    int count = 0;
    auto forever = [](bool* flag, int* count) -> Routine {
        Alive guard(flag);
        while (true) {
            ++*count;
            co_await NextFrame{};
        }
    };
    const RoutineHandle handle = m_Scheduler.Start(owner, forever(&alive, &count));
    m_Scheduler.Stop(handle);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(m_Scheduler.IsRunning(handle));
    m_Scheduler.Stop(handle); // already gone: ignored
    m_Scheduler.Stop(RoutineHandle{});

    RoutineHandle self;
    std::vector<int> seen;
    auto stopsItself = [&]() -> Routine {
        for (int i = 0;; ++i) {
            seen.push_back(i);
            // Start returns the handle only after the first step has run, so self is still empty
            // at i = 0 and the routine can stop itself from i = 1 on.
            if (i == 1)
                m_Scheduler.Stop(self);
            // After the Stop above, the step still runs on to this wait and ends here, so 2 is
            // never logged.
            co_await NextFrame{};
        }
    };
    self = m_Scheduler.Start(owner, stopsItself());
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(m_Scheduler.IsRunning(self));
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AHandleFromAnEndedRoutineDoesNotStopTheOneThatReusedItsSlot)
{
    Host& owner = MakeOwner();
    int a = 0, b = 0;
    // With nothing to wait for it ends inside Start, so the handle that comes back is already dead
    // and the slot is free for the next routine.
    const RoutineHandle first = m_Scheduler.Start(owner, CountFrames(&a, 0));
    EXPECT_FALSE(m_Scheduler.IsRunning(first));
    const RoutineHandle second = m_Scheduler.Start(owner, CountFrames(&b, 5));
    m_Scheduler.Stop(first);
    EXPECT_TRUE(m_Scheduler.IsRunning(second));
    Scheduler otherScheduler;
    // Stop on a scheduler that did not give out the handle leaves the routine running.
    otherScheduler.Stop(second);
    EXPECT_TRUE(m_Scheduler.IsRunning(second));
}

// Neither a component nor a scene object, so deactivating an object in the scene does not reach
// it.
struct PlainOwner final : Object {};

Routine Counting(bool* alive, int* steps)
{
    Alive guard(alive);
    while (true) {
        ++*steps;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, ADeactivatedOwnersRoutineStopsForGoodWhileAPlainObjectsRunsOn)
{
    enum class Kind { ComponentOfObject, Object, ComponentOfChild, DisabledComponent, Plain };
    const struct {
        const char* name;
        Kind kind;
        bool stops;
    } cases[] = {
        {"a component of the deactivated object", Kind::ComponentOfObject, true},
        {"the deactivated object itself", Kind::Object, true},
        {"a component on a child of the deactivated object", Kind::ComponentOfChild, true},
        {"a disabled component on an active object", Kind::DisabledComponent, false},
        {"a plain object, while scene objects are deactivated", Kind::Plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = m_Scene.CreateObject("parent");
        SceneObject& child = m_Scene.CreateObject("child", &parent);
        Host& onParent = parent.AddComponent<Host>();
        Host& onChild = child.AddComponent<Host>();
        PlainOwner plain;
        // Serves both ComponentOfObject and DisabledComponent, which differ only in what is
        // switched off below.
        const Object* owner = &onParent;
        if (c.kind == Kind::Object)
            owner = &parent;
        else if (c.kind == Kind::ComponentOfChild)
            owner = &onChild;
        else if (c.kind == Kind::Plain)
            owner = &plain;
        bool alive = false;
        int steps = 0;
        const RoutineHandle handle = m_Scheduler.Start(*owner, Counting(&alive, &steps));
        Frame();
        // Only this case switches the component off; in the others, the plain one too, the parent
        // is deactivated.
        if (c.kind == Kind::DisabledComponent)
            onParent.SetEnabled(false);
        else
            parent.SetActive(false);
        EXPECT_EQ(m_Scheduler.IsRunning(handle), !c.stops);
        EXPECT_EQ(alive, !c.stops); // its frame goes at deactivation, not at a later pass
        // Back on before the next routine pass: a stopped routine still does not come back.
        parent.SetActive(true);
        onParent.SetEnabled(true);
        Frame();
        Frame();
        // One step in Start and one in the first frame make 2; a routine that lives on adds one in
        // each of the last two frames.
        EXPECT_EQ(steps, c.stops ? 2 : 4);
        EXPECT_EQ(m_Scheduler.IsRunning(handle), !c.stops);
        // A routine that lives on has a guard that writes to this iteration's alive, and in the
        // plain case an owner that is local too, so it has to go before they leave scope.
        m_Scheduler.StopAll();
        m_Scene.Destroy(parent);
        m_Scene.EndOfFrame();
    }
}

TEST_F(RoutineTest, DeactivationStopsTheRunningRoutineAfterItsStepAndReachesEveryScheduler)
{
    Host& owner = MakeOwner("switcher");
    int onMain = 0;
    Scheduler::Main().Start(owner, CountFrames(&onMain, 100));
    std::vector<int> seen;
    auto switchesOff = [&]() -> Routine {
        for (int i = 0;; ++i) {
            seen.push_back(i);
            // SetActive is called from inside the routine it stops, so the coroutine frame cannot
            // go yet: the step runs on to its wait and ends there.
            if (i == 1)
                owner.Owner().SetActive(false);
            co_await NextFrame{};
        }
    };
    const RoutineHandle self = m_Scheduler.Start(owner, switchesOff());
    Frame(); // the main scheduler's pass comes first: its routine steps once more
    // Active again before the next pass, so what keeps the routines from stepping is that they
    // were stopped, not that the object is inactive.
    owner.Owner().SetActive(true);
    Frame();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(m_Scheduler.IsRunning(self));
    // One step from Start and one from the pass just before the deactivation; the second frame
    // adds none.
    EXPECT_EQ(onMain, 2);
    EXPECT_EQ(Scheduler::Main().RunningCount() + m_Scheduler.RunningCount(), 0u);

    // Started on an inactive object it would run until the next deactivation: it is not started.
    ScopedCapture capture;
    owner.Owner().SetActive(false);
    int steps = 0;
    // Start still returns a handle, but one that is not running.
    EXPECT_FALSE(m_Scheduler.IsRunning(m_Scheduler.Start(owner, CountFrames(&steps, 3))));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(capture->Count("Routine not started: its object \"switcher\" is inactive"), 1u);
}

} // namespace
} // namespace engine::async::testing
