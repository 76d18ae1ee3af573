/*
 * Runs routines and countdowns through CoroutineHelper on a headless application whose frames are
 * stepped by hand. The helper keeps a host object in the persistent scene and launches routines on
 * it, so they do not depend on the object or scene that asked for them. A launch runs a routine up
 * to its first wait inside the call, and each Frame resumes it once, so a routine that waits every
 * frame has taken one step more than the frames run. Clock and scheduler are shared by the
 * process, and the fixture clears both after each test.
 */
#include "game/core/routines/CoroutineHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace durnhold {
namespace {

using engine::async::NextFrame;
using engine::async::Routine;
using engine::async::Scheduler;

class CoroutineHelperTest : public ::testing::Test {
protected:
    CoroutineHelperTest() : m_App(HeadlessOptions()) { engine::Time::Reset(); }
    // A routine left running may hold the address of a local of the finished test, so all are
    // stopped before another frame can resume them. The body runs before m_App is destroyed, so
    // the application still exists here.
    ~CoroutineHelperTest() override
    {
        Scheduler::Main().StopAll();
        engine::Time::Reset();
    }

    static engine::AppOptions HeadlessOptions()
    {
        engine::AppOptions options;
        options.headless = true;
        return options;
    }

    // One frame at a steady frame time, in the engine's order, without a window.
    void Frame(float dt = 0.02f)
    {
        // The clock moves first so that resumed routines read this frame's time; pending
        // destructions are carried out last, by the scenes.
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        Scheduler::Main().Update();
        Scheduler::Main().EndOfFrame();
        m_App.Scenes().EndOfFrame();
    }

    engine::Application m_App;
};

// Adds one on each resume and never ends by itself, so the count tells how many times it ran. The
// pointer must stay valid until the routine is stopped.
Routine Forever(int* steps)
{
    while (true) {
        ++*steps;
        co_await NextFrame{};
    }
}

TEST_F(CoroutineHelperTest, TheHostIsMadeOnceInThePersistentSceneAndOutlivesSceneChanges)
{
    CoroutineHelper* host = CoroutineHelper::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(CoroutineHelper::Instance(), host);
    EXPECT_EQ(host->Owner().Name(), "CoroutineHelper");
    EXPECT_EQ(&host->OwnerScene(), &m_App.Scenes().Persistent());

    int steps = 0;
    const auto handle = CoroutineHelper::LaunchCoroutine(Forever(&steps));
    engine::Scene& menu = m_App.Scenes().CreateScene("Menu", 1);
    engine::Scene& game = m_App.Scenes().CreateScene("Game", 3);
    m_App.Scenes().SetActive(game);
    m_App.Scenes().Unload(menu);
    Frame();
    m_App.Scenes().Unload(game);
    Frame();
    // One step in the launch and one in each of the two frames.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(Scheduler::Main().IsRunning(handle));
    EXPECT_EQ(CoroutineHelper::Instance(), host);
}

TEST_F(CoroutineHelperTest, ADestroyedHostIsReplacedAndItsRoutinesAreGone)
{
    CoroutineHelper* first = CoroutineHelper::Instance();
    int steps = 0;
    const auto old = CoroutineHelper::LaunchCoroutine(Forever(&steps));
    auto timer = CoroutineHelper::Timer(5.0f, {});
    m_App.Scenes().Persistent().Destroy(first->Owner());
    // Destruction is pending until the end of the frame; the next use already gets a fresh host.
    CoroutineHelper* second = CoroutineHelper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frame();
    // The frame that finishes the destruction may still have stepped the old routine, so the count
    // starts again after it.
    steps = 0;
    Frame();
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(Scheduler::Main().IsRunning(old));
    // Its countdown went with it: the timer's task ends as canceled instead of waiting forever.
    EXPECT_TRUE(timer.IsCanceled());
    int fresh = 0;
    CoroutineHelper::LaunchCoroutine(Forever(&fresh));
    Frame();
    EXPECT_EQ(fresh, 2);
}

TEST_F(CoroutineHelperTest, HostedRoutinesRunOnWhenTheirLauncherIsDeactivatedAndADeactivatedHostIsReplaced)
{
    engine::Scene& game = m_App.Scenes().CreateScene("Game", 3);
    engine::SceneObject& launcher = game.CreateObject("turret");
    int steps = 0;
    const auto hosted = CoroutineHelper::LaunchCoroutine(Forever(&steps));
    launcher.SetActive(false);
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(Scheduler::Main().IsRunning(hosted));

    // Deactivating the host stops what runs on it, as for any scene object; the next launch gets a new host.
    CoroutineHelper* first = CoroutineHelper::Instance();
    first->Owner().SetActive(false);
    // No frame runs in between: deactivation stops the routine at once.
    EXPECT_FALSE(Scheduler::Main().IsRunning(hosted));
    int fresh = 0;
    const auto next = CoroutineHelper::LaunchCoroutine(Forever(&fresh));
    EXPECT_NE(CoroutineHelper::Instance(), first);
    Frame();
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(Scheduler::Main().IsRunning(next));
}

TEST_F(CoroutineHelperTest, CancelStopsARoutineAndIgnoresAbsentHandles)
{
    int steps = 0;
    const auto handle = CoroutineHelper::LaunchCoroutine(Forever(&steps));
    Frame();
    // A running routine, one already cancelled and a handle that never named a routine: only the
    // first call has an effect, and the count stays at 2.
    CoroutineHelper::CancelCoroutine(handle);
    CoroutineHelper::CancelCoroutine(handle);
    CoroutineHelper::CancelCoroutine({});
    Frame();
    EXPECT_EQ(steps, 2);
}

// One row of the table below. The flag matters only when the routine throws: the action is left
// out in the single case of a failure with the flag off.
struct WrapperCase {
    bool callEvenOnFailure;
    bool fails;
    bool expectCompleted;
    const char* expectLine; // empty: nothing logged
};

TEST_F(CoroutineHelperTest, TheCompletionWrapperReportsTheEndAndPassesFailuresOn)
{
    const WrapperCase cases[] = {
        {false, false, true, ""},
        {true, false, true, ""},
        {true, true, true,
         "CoroutineHelper catch exception and throw it upper. OnCompleted action was called. Ex: std::runtime_error: dust cloud lost its target."},
        {false, true, false,
         "CoroutineHelper catch exception and throw it upper. OnCompleted action wasn't called. Ex: std::runtime_error: dust cloud lost its target."},
    };
    for (const WrapperCase& c : cases) {
        engine::ScopedCapture capture;
        std::vector<std::string> log;
        // The pointer and flag are parameters because those are copied into the coroutine's own
        // frame, while captures would stay in the lambda object.
        auto routine = [](std::vector<std::string>* log, bool fails) -> Routine {
            log->push_back("first step");
            co_await NextFrame{};
            log->push_back("second step");
            if (fails)
                throw std::runtime_error("dust cloud lost its target");
        };
        const auto handle = CoroutineHelper::LaunchCoroutineWithCompletion(
            routine(&log, c.fails), [&log] { log.push_back("completed"); }, c.callEvenOnFailure);
        EXPECT_EQ(log, std::vector<std::string>{"first step"});
        EXPECT_TRUE(Scheduler::Main().IsRunning(handle));
        Frame();
        std::vector<std::string> expected{"first step", "second step"};
        if (c.expectCompleted)
            expected.push_back("completed");
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(Scheduler::Main().IsRunning(handle));
        if (*c.expectLine) {
            EXPECT_EQ(capture->Count(c.expectLine), 1u);
            // The wrapper passes the failure on, and the engine reports that too.
            EXPECT_EQ(capture->Count("Routine of durnhold::CoroutineHelper on \"CoroutineHelper\" failed: std::runtime_error: dust cloud lost its target"), 1u);
            EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 2u);
        } else {
            EXPECT_TRUE(capture->Lines().empty());
        }
    }
    // No completion action at all is fine too.
    int steps = 0;
    auto once = [](int* steps) -> Routine {
        ++*steps;
        co_return;
    };
    // This routine ends without waiting, so the whole run takes place inside the call and no frame
    // is needed.
    CoroutineHelper::LaunchCoroutineWithCompletion(once(&steps), nullptr, false);
    EXPECT_EQ(steps, 1);
}

TEST_F(CoroutineHelperTest, ACountdownAtFiftyFramesASecondReportsEachFrameAndNeverZero)
{
    std::vector<float> reports;
    int completed = 0;
    CoroutineHelper::LaunchTimer(1.0f, [&] { ++completed; }, {}, [&](float left) { reports.push_back(left); });
    EXPECT_TRUE(reports.empty()); // the first report comes one frame after the launch
    for (int frame = 0; frame < 60 && !completed; ++frame)
        Frame(0.02f);
    EXPECT_EQ(completed, 1);
    // 1.0 / 0.02 gives 50 frames. Each reports the time left and then subtracts the frame time, so
    // report i is 1.0 - 0.02 * i, and the last is 0.02 rather than 0.
    ASSERT_EQ(reports.size(), 50u);
    // The subtractions add up rounding errors, hence a tolerance; the first report is exact
    // because nothing has been subtracted yet.
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_NEAR(reports[i], 1.0f - 0.02f * static_cast<float>(i), 1e-5f) << "report " << i;
    EXPECT_EQ(reports.front(), 1.0f);
    EXPECT_GT(reports.back(), 0.01f);
    Frame();
    EXPECT_EQ(reports.size(), 50u);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoroutineHelperTest, ACountdownStandsStillWhileTheGameIsPaused)
{
    std::vector<float> reports;
    bool completed = false;
    CoroutineHelper::LaunchTimer(0.1f, [&] { completed = true; }, {}, [&](float left) { reports.push_back(left); });
    Frame();
    Frame();
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        Frame();
    // Two reports before the pause and one in each paused frame. They stay at 0.1 - 2 * 0.02 =
    // 0.06, because the routine still runs but the scaled frame time is 0.
    ASSERT_EQ(reports.size(), 12u);
    for (std::size_t i = 2; i < reports.size(); ++i)
        EXPECT_NEAR(reports[i], 0.06f, 1e-5f);
    EXPECT_FALSE(completed);
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(completed);
}

TEST_F(CoroutineHelperTest, ACountdownThatCannotRunCompletesInsideTheLaunchingCall)
{
    for (float lifeTime : {0.0f, -2.0f}) {
        int reports = 0, completed = 0;
        CoroutineHelper::LaunchTimer(lifeTime, [&] { ++completed; }, {}, [&](float) { ++reports; });
        EXPECT_EQ(completed, 1) << lifeTime;
        EXPECT_EQ(reports, 0) << lifeTime;
    }

    std::stop_source cancelled;
    cancelled.request_stop();
    std::vector<std::string> log;
    CoroutineHelper::LaunchTimer(
        5.0f, [&] { log.push_back("completed"); }, cancelled.get_token(),
        [&](float left) { log.push_back("left " + std::to_string(left)); });
    // A token stopped beforehand gives one report of 0 before completion, while a lifetime of 0 or
    // less gives none.
    EXPECT_EQ(log, (std::vector<std::string>{"left 0.000000", "completed"}));
}

TEST_F(CoroutineHelperTest, CancellingARunningCountdownReportsZeroAndCompletes)
{
    std::stop_source source;
    std::vector<float> reports;
    bool completed = false;
    CoroutineHelper::LaunchTimer(1.0f, [&] { completed = true; }, source.get_token(), [&](float left) { reports.push_back(left); });
    Frame();
    Frame();
    source.request_stop();
    Frame();
    EXPECT_TRUE(completed);
    // The stop is noticed within the next frame, after its normal report: 1.0, 0.98, 0.96 and then
    // the closing 0.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NEAR(reports[2], 0.96f, 1e-5f);
    EXPECT_EQ(reports[3], 0.0f);
}

TEST_F(CoroutineHelperTest, TimerGivesATaskThatCompletesWhenTheCountdownEndsEitherWay)
{
    engine::ScopedCapture capture;
    auto task = CoroutineHelper::Timer(0.1f, {});
    for (int i = 0; i < 4; ++i)
        Frame();
    // 0.1 / 0.02 needs five frames, so 0.02 is still left after four.
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    EXPECT_TRUE(task.IsSucceeded());

    std::stop_source cancelled;
    cancelled.request_stop();
    EXPECT_TRUE(CoroutineHelper::Timer(3.0f, cancelled.get_token()).IsSucceeded());

    std::stop_source later;
    bool after = false;
    // The captures live in the lambda object, so it is kept in a named local that outlasts the
    // suspended task.
    auto waits = [&]() -> engine::async::Task<void> {
        co_await CoroutineHelper::Timer(3.0f, later.get_token());
        after = true;
    };
    auto waiting = waits();
    Frame();
    later.request_stop();
    Frame();
    // A stopped countdown counts as success, so the code awaiting it goes on; a destroyed host
    // cancels the task instead.
    EXPECT_TRUE(after);
    EXPECT_TRUE(waiting.IsSucceeded());
    EXPECT_TRUE(capture->Lines().empty());
}

} // namespace
} // namespace durnhold
