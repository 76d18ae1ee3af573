/*
 * Checks awaiting scene loads and button clicks from coroutines. `GetAwaiter` wraps the operation
 * or the button, and the wait ends when the load reaches 90 % or the button is clicked; a missing,
 * finished or destroyed target lets it pass at once. Small coroutines record when they were
 * resumed, while some tests use an awaiter by hand to see its state. Loads move on with the
 * application's frames, which the scheduler is attached to, whereas a click resumes its waiter
 * inside the click itself.
 */
#include "game/core/async/AsyncExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stop_token>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneAssetTypes.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

using engine::async::Task;

// Offers just an `OnClick` event, which is enough for the button awaiter because that is a
// template over the button's type.
class FakeButton final : public engine::Component {
public:
    engine::Event<> OnClick;
    void Click() { OnClick.Raise(); }
};

class AwaitersTest : public ::testing::Test {
protected:
    // The application is started before the scheduler is attached to it, and the scene files and
    // the build list are in place before the first load. Scene A then serves as the active scene
    // in which the buttons are made.
    AwaitersTest() : app(Options()), assets(dir.Path())
    {
        engine::Time::Reset();
        app.Start();
        engine::async::Scheduler::Main().Attach(app);
        engine::RegisterSceneAssetTypes(assets);
        dir.Write("Scenes/A.json", R"({ "$type": "SceneData" })");
        dir.Write("Scenes/B.json", R"({ "$type": "SceneData" })");
        app.Scenes().SetContent(&assets);
        app.Scenes().SetBuildList({"Scenes/A", "Scenes/B"});
        app.Scenes().LoadScene("A");
    }
    // Coroutines still waiting are stopped first, while the application they run on exists. The
    // scheduler is detached before the application stops.
    ~AwaitersTest() override
    {
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        app.Stop();
        engine::Time::Reset();
    }
    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        return options;
    }

    FakeButton& MakeButton() { return app.Scenes().Active()->CreateObject("Button").AddComponent<FakeButton>(); }

    testsupport::TempDir dir;
    engine::Application app;
    engine::assets::AssetRegistry assets;
};

// The operation is taken by value so that the suspended coroutine owns a share of it; a reference
// could dangle after the first suspension. The stop token is not used in the body: being a
// parameter is enough to tie the task to it, as the cancellation test shows.
Task<void> WaitForLoad(std::shared_ptr<engine::AsyncOperation> operation, unsigned long long* resumedInFrame, std::stop_token stop = {})
{
    co_await AsyncExtensions::GetAwaiter(operation);
    *resumedInFrame = engine::Time::FrameCount();
}

// The count goes up after the wait, so it tells how often the coroutine was resumed, not how often
// the button was clicked.
template <class B>
Task<void> WaitForClick(B* button, int* clicks)
{
    co_await AsyncExtensions::GetAwaiter(button);
    ++*clicks;
}

TEST_F(AwaitersTest, AWaitOnAHeldLoadResumesInTheFirstFrameItsProgressReadsNinetyPercent)
{
    auto load = app.Scenes().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
    // With activation held back the load stops at 90 % and cannot finish, which separates the end
    // of the wait from the end of the load.
    load->SetAllowSceneActivation(false);
    unsigned long long resumed = 0;
    Task<void> wait = WaitForLoad(load, &resumed);
    EXPECT_FALSE(wait.IsCompleted());

    unsigned long long reachedNinety = 0;
    for (int i = 0; i < 10 && !wait.IsCompleted(); ++i) {
        app.RunFrame();
        // Remembers only the first frame in which 90 % is seen, using the same frame counter the
        // coroutine writes, so the two numbers can be compared directly.
        if (!reachedNinety && load->Progress() >= 0.9f)
            reachedNinety = engine::Time::FrameCount();
    }
    ASSERT_TRUE(wait.IsSucceeded());
    EXPECT_NE(reachedNinety, 0u);
    EXPECT_EQ(resumed, reachedNinety);
    EXPECT_FALSE(load->IsDone()) << "still held: the wait ends at 90 %, not at the activation";
}

TEST_F(AwaitersTest, AFinishedOrMissingOperationPassesWithoutSuspending)
{
    auto load = app.Scenes().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
    app.RunFrame();
    app.RunFrame();
    ASSERT_TRUE(load->IsDone());

    // The second entry is an empty pointer, which must behave like a finished load.
    for (const auto& operation : {load, std::shared_ptr<engine::AsyncOperation>()}) {
        AsyncOperationAwaiter awaiter = AsyncExtensions::GetAwaiter(operation);
        EXPECT_TRUE(awaiter.IsCompleted());
        unsigned long long resumed = 0;
        Task<void> wait = WaitForLoad(operation, &resumed);
        // The task runs at once up to its first suspension, and here there is none, so it is
        // complete without another frame.
        EXPECT_TRUE(wait.IsSucceeded()) << "completed inside the call that started it";
        awaiter.GetResult();
        EXPECT_TRUE(awaiter.IsDisposed());
    }
}

TEST_F(AwaitersTest, AWaitLeftByItsTaskIsNeverResumed)
{
    auto load = app.Scenes().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
    load->SetAllowSceneActivation(false);
    std::stop_source stop;
    unsigned long long resumed = 0;
    Task<void> wait = WaitForLoad(load, &resumed, stop.get_token());
    stop.request_stop();
    app.RunFrame();
    EXPECT_TRUE(wait.IsCanceled());
    // Letting the load finish gives a leftover continuation its chance to run. `resumed` staying 0
    // shows that the line after the wait was never reached.
    load->SetAllowSceneActivation(true);
    for (int i = 0; i < 5; ++i)
        app.RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(resumed, 0u);
}

TEST_F(AwaitersTest, AButtonWaitEndsOnTheFirstClickAndLetsGoOfTheButtonInsideIt)
{
    FakeButton& button = MakeButton();
    int clicks = 0;
    Task<void> wait = WaitForClick(&button, &clicks);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(button.OnClick.Count(), 1u);

    button.Click();
    EXPECT_TRUE(wait.IsSucceeded()) << "resumed inside the click";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.OnClick.Count(), 0u) << "GetResult ran inside the click and unsubscribed";
    // There is no handler left, so a second click reaches nobody and the count stays at 1.
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AwaitersTest, AClickBeforeTheWaitAndAMissingButtonLetTheWaitPassAtOnce)
{
    FakeButton& early = MakeButton();
    // The awaiter subscribes when it is made, not when someone begins to wait, so the click on the
    // next line is not missed.
    UIButtonAwaiter<FakeButton> awaiter = AsyncExtensions::GetAwaiter(&early);
    early.Click();
    EXPECT_TRUE(awaiter.IsCompleted()) << "completed with nobody waiting yet";
    bool continued = false;
    // Already completed, so the continuation runs inside this call. Storing it for a later click
    // would leave the waiter hanging.
    awaiter.OnCompleted([&] { continued = true; });
    EXPECT_TRUE(continued);
    awaiter.GetResult();
    EXPECT_TRUE(awaiter.IsDisposed());
    EXPECT_EQ(early.OnClick.Count(), 0u);

    int clicks = 0;
    // The cast supplies the button's type; a bare `nullptr` would leave the template nothing to
    // deduce it from.
    Task<void> onNothing = WaitForClick(static_cast<FakeButton*>(nullptr), &clicks);
    EXPECT_TRUE(onNothing.IsSucceeded());

    FakeButton& gone = MakeButton();
    UIButtonAwaiter<FakeButton> onGone = AsyncExtensions::GetAwaiter(&gone);
    // Destroyed after the awaiter was made, and gone once the frame has run. The awaiter has to
    // notice this itself, since no click can come any more.
    app.Scenes().Active()->Destroy(gone.Owner());
    app.RunFrame();
    bool passed = false;
    onGone.OnCompleted([&] { passed = true; });
    EXPECT_TRUE(passed) << "a destroyed button lets the wait pass";
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace durnhold
