/*
 * Checks how a task ends, by result, failure or cancellation, and how each outcome reaches the
 * task that awaits it. A task runs to its first real wait inside the call that creates it. Delays
 * then end in the main scheduler's pass, which Frame() runs after moving real time on by 0.02 s,
 * while a completion source or a click resumes its waiter inside the call that signals it. The
 * cases with owners and stop tokens check that a cancelled task does not run the code after its
 * wait.
 */
#include "engine/async/Task.h"

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/log/Log.h"
#include "tests/engine/async/AsyncTestSupport.h"

namespace engine::async::testing {
namespace {

using TaskTest = AsyncTest;

// The delay sets how many frames a test must run: 0.1 s takes five frames of 0.02 s, 0.04 s takes
// two.
Task<int> AddLater(double seconds, int a, int b)
{
    co_await Delay(seconds);
    co_return a + b;
}

TEST_F(TaskTest, RunsToItsFirstWaitAtOnceAndResumesOnRealTime)
{
    std::vector<std::string> log;
    auto work = [&]() -> Task<int> {
        log.push_back("start");
        const int sum = co_await AddLater(0.1, 2, 3);
        log.push_back("sum");
        co_return sum * 10;
    };
    Task<int> task = work();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FALSE(task.IsCompleted());
    // Real time runs on while the game is paused.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 50);
    EXPECT_EQ(Scheduler::Main().WatchedCount(), 0u);
}

TEST_F(TaskTest, AwaitingACompletedTaskOrAZeroDelayDoesNotSuspend)
{
    auto ready = []() -> Task<std::string> { co_return "ready"; };
    auto work = [&]() -> Task<std::string> {
        co_await Delay(0.0);
        co_await Delay(-1.0);
        Task<std::string> done = ready();
        // co_await binds tighter than +, so this is (co_await done) + "!".
        co_return co_await done + "!";
    };
    Task<std::string> task = work();
    // No Frame() has run by now, so each of the three waits must have passed without suspending.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "ready!");
}

TEST_F(TaskTest, FailuresReachTheAwaiterAndOnlyUnseenOnesAreLogged)
{
    ScopedCapture capture;
    auto failing = []() -> Task<int> {
        co_await Delay(0.02);
        throw std::runtime_error("save slot is locked");
    };
    auto awaiting = [&]() -> Task<std::string> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            co_return std::string("handled: ") + e.what();
        }
        co_return "not reached";
    };
    Task<std::string> handled = awaiting();
    // The same failure runs twice: the first has an awaiter that catches it, while this one has
    // neither an awaiter nor a kept handle, so it alone is logged.
    failing().Forget();
    Frame();
    ASSERT_TRUE(handled.IsSucceeded());
    EXPECT_EQ(handled.Result(), "handled: save slot is locked");
    // The forgotten one had nobody to tell.
    EXPECT_EQ(capture->Count("Task failed: std::runtime_error: save slot is locked"), 1u);
    EXPECT_EQ(capture->CountSeverity(Severity::Error), 1u);

    Task<int> kept = failing();
    Frame();
    EXPECT_TRUE(kept.IsFaulted());
    EXPECT_THROW(kept.Result(), std::runtime_error);
    // Drops the handle to the failed task, the point at which an unread failure could still be
    // reported.
    kept = Task<int>();
    EXPECT_EQ(capture->CountSeverity(Severity::Error), 1u); // it was read, so it is not logged

    // A task with an owner names it.
    auto owned = [](Host&) -> Task<void> {
        co_await Delay(0.02);
        throw std::runtime_error("wall collapsed");
    };
    // The Host& parameter alone gives the task its owner; the body never uses it.
    owned(MakeOwner("Spider")).Forget();
    Frame();
    EXPECT_EQ(capture->Count("Task of engine::async::testing::Host on \"Spider\" failed: std::runtime_error: wall collapsed"), 1u);
}

TEST_F(TaskTest, ACancelledTaskEndsQuietlyAndSoDoTheTasksAwaitingIt)
{
    ScopedCapture capture;
    std::stop_source source;
    bool resumed = false;
    // The body does not use its token: a stop_token among the parameters is enough to cancel the
    // task in a wait that was not given it.
    auto waits = [&resumed](std::stop_token token) -> Task<void> {
        co_await Delay(10.0);
        resumed = true;
    };
    auto outer = [&](Task<void> inner) -> Task<int> {
        co_await inner;
        co_return 1;
    };
    Task<void> task = waits(source.get_token());
    // This task has no token of its own; it ends as cancelled because the task it awaits did.
    Task<int> awaiting = outer(task);
    Frame();
    source.request_stop();
    Frame();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(awaiting.IsCanceled());
    EXPECT_FALSE(resumed);
    EXPECT_THROW(awaiting.Result(), TaskCanceled);

    // A token given to the delay alone, and one already stopped before the wait.
    std::stop_source delaySource;
    auto delayOnly = [](std::stop_token token) -> Task<void> { co_await Delay(5.0, token); };
    Task<void> viaDelay = delayOnly(delaySource.get_token());
    delaySource.request_stop();
    Frame();
    EXPECT_TRUE(viaDelay.IsCanceled());
    // The token is already stopped, so the task is cancelled within the call, with no frame run.
    EXPECT_TRUE(delayOnly(delaySource.get_token()).IsCanceled());

    // An ordinary catch in the body does not swallow a cancellation.
    std::stop_source third;
    auto catches = [](std::stop_token token) -> Task<int> {
        try {
            co_await Delay(1.0);
        } catch (const std::exception&) {
            // Reaching this line would make the task succeed with -1, and the IsCanceled() check
            // below would fail.
            co_return -1;
        }
        co_return 0;
    };
    Task<int> catching = catches(third.get_token());
    third.request_stop();
    Frame();
    EXPECT_TRUE(catching.IsCanceled());
    // Lets go of these handles before the log is read, so that anything logged on dropping them is
    // counted too.
    task = {};
    awaiting = {};
    EXPECT_EQ(capture->Lines().size(), 0u);
}

// Its coroutines are member functions, so the worker reaches each task as the implicit object. The
// test relies on that alone to tie the tasks to the component: there is no Ref parameter and no
// BindTo.
class Worker final : public Component {
public:
    Task<void> Work(std::vector<std::string>* log)
    {
        log->push_back("start");
        co_await Delay(0.05);
        log->push_back("after delay"); // would touch a destroyed worker
        m_Steps++;
    }

    Task<void> WaitFor(Task<void> other, std::vector<std::string>* log)
    {
        // The awaited task may complete after the worker is gone; this wait must not resume then,
        // as the code after it writes to a member.
        co_await other;
        log->push_back("after other");
        m_Steps++;
    }

    int m_Steps = 0;
};

TEST_F(TaskTest, ATaskWhoseOwnerIsDestroyedNeverResumes)
{
    ScopedCapture capture;
    Worker& worker = m_Scene.CreateObject("worker").AddComponent<Worker>();
    std::vector<std::string> log;
    Task<void> task = worker.Work(&log);

    // Waiting on unbound work that completes after the owner went: once before the next routine pass, and
    // once after it, when the wait has already been ended early and the work must not resume the frame.
    TaskCompletionSource<void> before, after;
    Task<void> waitingBefore = worker.WaitFor(before.GetTask(), &log);
    Task<void> waitingAfter = worker.WaitFor(after.GetTask(), &log);

    // The same two calls as DestroyOwner, which takes a Host; the worker reference must not be
    // used after them.
    m_Scene.Destroy(worker.Owner());
    m_Scene.EndOfFrame();
    // Completes the awaited task after the owner went but before any scheduler pass could end the
    // wait.
    before.SetResult();
    for (int i = 0; i < 5; ++i)
        Frame();
    // The frames above cancelled this one while its source was still open, so the SetResult below
    // must find nobody to resume.
    EXPECT_TRUE(waitingAfter.IsCanceled());
    after.SetResult();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(waitingBefore.IsCanceled());
    EXPECT_EQ(capture->Lines().size(), 0u);
    EXPECT_EQ(Scheduler::Main().WatchedCount(), 0u);
}

TEST_F(TaskTest, BindToGivesAFreeFunctionTaskAnOwnerAndRefParametersBindToo)
{
    Host& owner = MakeOwner();
    bool resumed = false;
    auto work = [&]() -> Task<void> {
        co_await Delay(0.02);
        resumed = true;
    };
    Task<void> bound = work();
    // Bound late: the body has already run to its delay inside work(), and the binding still
    // covers that wait.
    bound.BindTo(owner);

    bool refResumed = false;
    auto viaRef = [](Ref<Host> host, bool* flag) -> Task<void> {
        co_await Delay(0.02);
        *flag = true;
    };
    Task<void> byRef = viaRef(Ref<Host>(&owner), &refResumed);

    DestroyOwner(owner);
    // This frame also brings the 0.02 s at which both delays fall due, so the loss of the owner
    // has to win over the elapsed time.
    Frame();
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(refResumed);
    EXPECT_TRUE(bound.IsCanceled());
    EXPECT_TRUE(byRef.IsCanceled());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndFailsWithTheFirstFailure)
{
    auto after = [](double seconds, std::vector<int>* done, int id, bool fail) -> Task<void> {
        co_await Delay(seconds);
        done->push_back(id);
        if (fail)
            throw std::runtime_error("step " + std::to_string(id));
    };
    std::vector<int> done;
    // Delays of 0.06, 0.02 and 0.04 s end in the order 2, 3, 1. Tasks 2 and 3 fail in the first
    // two frames, yet the combined task stays open until task 1 ends in the third.
    Task<void> all = WhenAll(after(0.06, &done, 1, false), after(0.02, &done, 2, true), after(0.04, &done, 3, true));
    Frame();
    Frame();
    EXPECT_FALSE(all.IsCompleted()); // failed early, but not every task has finished
    Frame();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(done, (std::vector<int>{2, 3, 1}));
    // Caught by hand rather than with EXPECT_THROW, because the text tells which of the two
    // failures was kept.
    try {
        all.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "step 2");
    }

    Task<int> a = AddLater(0.02, 1, 2), b = AddLater(0.04, 3, 4);
    // The caller keeps its own handles, so the results, 3 and 7, can be read from a and b
    // afterwards; the combined task carries no value.
    Task<void> both = WhenAll(a, b);
    Frame();
    Frame();
    ASSERT_TRUE(both.IsSucceeded());
    EXPECT_EQ(a.Result() + b.Result(), 10);
    // With nothing to wait for, it has succeeded on return, before any frame.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsSucceeded());
}

TEST_F(TaskTest, ACompletionSourceResumesItsWaiterAndCancelsWhenDropped)
{
    auto source = std::make_unique<TaskCompletionSource<int>>();
    int got = 0;
    auto wait = [&](Task<int> t) -> Task<void> { got = co_await t; };
    Task<void> waiting = wait(source->GetTask());
    EXPECT_TRUE(source->SetResult(7));
    EXPECT_FALSE(source->SetResult(8));
    // No frame has run: SetResult(7) resumed the waiter before it returned, and the refused second
    // call changed nothing.
    EXPECT_EQ(got, 7);
    EXPECT_TRUE(waiting.IsSucceeded());

    Task<int> lost;
    {
        // Leaves scope with no result set, which cancels its task; the handle in lost outlives it
        // to show this.
        TaskCompletionSource<int> dropped;
        lost = dropped.GetTask();
    }
    EXPECT_TRUE(lost.IsCanceled());
}

// An awaitable from outside the engine's own kinds, shaped like a wait for a button click: it resumes its
// waiter when signalled and lets go of the waiter when it is destroyed.
class Click {
public:
    void Signal()
    {
        // Set before the resume, so that resumed code awaiting the click again passes at once.
        // Nothing clears it, so one signal lets later waits through too.
        m_Clicked = true;
        // The handle is taken out before the resume, so m_Waiter is already empty while the
        // resumed coroutine runs and possibly finishes.
        if (auto waiter = std::exchange(m_Waiter, {}))
            waiter.resume();
    }
    bool HasWaiter() const { return static_cast<bool>(m_Waiter); }

    // Lives in the waiting coroutine's frame during the wait, so destroying a suspended frame runs
    // its destructor and takes the handle out of the click.
    struct Awaiter {
        Click* click;
        Awaiter(Click* c) : click(c) {}
        // Leaves the source with a null click, so that only the awaiter moved to clears the waiter
        // when it is destroyed.
        Awaiter(Awaiter&& other) noexcept : click(std::exchange(other.click, nullptr)) {}
        ~Awaiter()
        {
            if (click)
                click->m_Waiter = {};
        }
        bool await_ready() const { return click->m_Clicked; }
        void await_suspend(std::coroutine_handle<> h) { click->m_Waiter = h; }
        int await_resume() const { return 1; }
    };
    Awaiter operator co_await() { return Awaiter(this); }

private:
    bool m_Clicked = false;
    std::coroutine_handle<> m_Waiter;
};

TEST_F(TaskTest, OtherAwaitablesResumeTheTaskAndAreLeftCleanlyWhenItIsCancelled)
{
    Click click;
    auto wait = [](Click* c) -> Task<int> { co_return co_await *c + 1; };
    Task<int> clicked = wait(&click);
    EXPECT_FALSE(clicked.IsCompleted());
    click.Signal();
    ASSERT_TRUE(clicked.IsSucceeded());
    // 1 from await_resume plus the 1 added in the lambda.
    EXPECT_EQ(clicked.Result(), 2);
    EXPECT_TRUE(wait(&click).IsSucceeded()); // clicked before the wait began: passes at once

    Click never;
    Host& owner = MakeOwner();
    auto bound = [](Host& host, Click* c) -> Task<int> { co_return co_await *c; };
    Task<int> abandoned = bound(owner, &never);
    EXPECT_TRUE(never.HasWaiter());
    DestroyOwner(owner);
    Frame();
    EXPECT_TRUE(abandoned.IsCanceled());
    // If the awaiter's destructor did not clear it, the click would still hold a handle to a
    // destroyed frame, and the Signal below would resume it.
    EXPECT_FALSE(never.HasWaiter());
    never.Signal(); // nobody to resume
}

TEST_F(TaskTest, ResultOfAnUnfinishedOrEmptyTaskIsRefused)
{
    Task<int> pending = AddLater(1.0, 1, 1);
    EXPECT_THROW(pending.Result(), std::logic_error);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);
    auto twice = [](Task<int> t) -> Task<void> { co_await t; };
    Task<void> first = twice(pending);
    // Awaiting a task that already has a waiter throws inside this coroutine, which ends as
    // faulted within the call; the first waiter keeps its place.
    Task<void> second = twice(pending);
    EXPECT_TRUE(second.IsFaulted()); // one waiter at a time
    EXPECT_THROW(second.Result(), std::logic_error);
    EXPECT_FALSE(first.IsCompleted());
}

} // namespace
} // namespace engine::async::testing
