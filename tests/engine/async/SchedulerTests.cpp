/*
 * Attaches the main scheduler to a headless application and checks, through one shared log, where
 * in the frame loop its passes fall and that they stop after Detach. The main scheduler and the
 * clock are global, so the test stops and resets them itself.
 */
#include "engine/async/Scheduler.h"

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "tests/engine/async/AsyncTestSupport.h"

namespace engine::async::testing {
namespace {

TEST(SchedulerAttach, TheFrameLoopDrivesRoutinesInItsStagesUntilDetached)
{
    Time::Reset();
    AppOptions options;
    options.headless = true;
    options.headlessFrameTime = 0.02f;
    Application app(options);
    ASSERT_TRUE(app.Start());
    Scheduler& scheduler = Scheduler::Main();
    scheduler.Attach(app);

    SceneObject& object = app.Scenes().Persistent().CreateObject("routines");
    Host& owner = object.AddComponent<Host>();
    std::vector<std::string> log;
    // These two callbacks mark the loop's own stages, so the log shows which passes run between
    // them.
    app.AddStage(FrameStage::Update, [&] { log.push_back("update"); });
    app.AddStage(FrameStage::LateUpdate, [&] { log.push_back("late"); });
    auto routine = [&]() -> Routine {
        while (true) {
            co_await NextFrame{};
            log.push_back("frame");
            co_await WaitForFixedUpdate{};
            log.push_back("fixed");
            co_await WaitForEndOfFrame{};
            log.push_back("end");
        }
    };
    scheduler.Start(owner, routine());
    bool delayed = false;
    auto task = [&]() -> Task<void> {
        co_await Delay(0.04);
        delayed = true;
    };
    Task<void> waiting = task();

    app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "frame", "fixed", "late", "end"}));
    app.RunFrame();
    EXPECT_TRUE(delayed);

    // The routine is waiting for the next frame here; once detached it stays suspended, and the
    // log gets only the two callbacks' lines.
    scheduler.Detach();
    log.clear();
    app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late"}));
    scheduler.StopAll();
    app.Stop();
    Time::Reset();
}

} // namespace
} // namespace engine::async::testing
