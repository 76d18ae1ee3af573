// Counts every heap allocation of this test program, to show that a frame of waiting routines and tasks,
// tasks started every frame once their frames are pooled, and raising an event, allocate nothing.
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "engine/core/Event.h"
#include "tests/engine/async/AsyncTestSupport.h"
#include "tests/support/AllocationCounter.h"


namespace engine::async::testing {
namespace {

using AllocationTest = AsyncTest;

[[maybe_unused]] Routine Waiter(int kind, long long* steps)
{
    while (true) {
        ++*steps;
        switch (kind % 4) {
        case 0: co_await NextFrame{}; break;
        case 1: co_await WaitForSeconds(0.05); break;
        case 2: co_await WaitForEndOfFrame{}; break;
        default: co_await WaitForFixedUpdate{}; break;
        }
    }
}

[[maybe_unused]] Task<void> Ticker(Ref<Host> owner, long long* steps)
{
    while (true) {
        ++*steps;
        co_await Delay(0.03);
    }
}

TEST_F(AllocationTest, AFrameOfWaitingRoutinesAndTasksAllocatesNothing)
{
    Host& owner = MakeOwner();
    long long routineSteps = 0, taskSteps = 0;
    for (int i = 0; i < 200; ++i)
        m_Scheduler.Start(owner, Waiter(i, &routineSteps));
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 50; ++i)
        tasks.push_back(Ticker(Ref<Host>(&owner), &taskSteps));
    Frame(); // warm-up: first waits of every kind
    const long long routinesBefore = routineSteps, tasksBefore = taskSteps;
    const testsupport::AllocationWindow window;
    for (int frame = 0; frame < 100; ++frame)
        Frame();
    const unsigned long long allocations = window.Count();
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(routineSteps - routinesBefore, 100 * 150); // they did run
    EXPECT_GE(taskSteps - tasksBefore, 50 * 50); // every second frame
}

TEST_F(AllocationTest, RaisingAnEventWithTiedAndScopedHandlersAllocatesNothing)
{
    Host& owner = MakeOwner();
    Host& gone = MakeOwner("gone");
    Event<int> event;
    long long sum = 0;
    event.Add([&](int v) { sum += v; });
    event.Add(owner, [&](int v) { sum += v; });
    event.Add(Ref<Host>(&gone), [&](int v) { sum += v; });
    const ScopedConnection scoped = event.AddScoped([&](int v) { sum += v; });
    DestroyOwner(gone);
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 100; ++i)
        event.Raise(1);
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(sum, 300);
}

[[maybe_unused]] Task<int> Leaf(int value)
{
    co_await Yield{};
    co_return value + 1;
}

[[maybe_unused]] Task<void> Branch(Ref<Host> owner, long long* sum)
{
    *sum += co_await Leaf(1);
    *sum += co_await Leaf(2);
}

TEST_F(AllocationTest, TasksStartedEveryFrameReuseTheirFramesOnceWarm)
{
    Host& owner = MakeOwner();
    long long sum = 0;
    std::vector<Task<void>> started;
    started.reserve(64);
    auto frame = [&] {
        started.clear();
        for (int i = 0; i < 40; ++i)
            started.push_back(Branch(Ref<Host>(&owner), &sum));
        Frame();
    };
    for (int i = 0; i < 3; ++i)
        frame(); // warm-up: the pool sees every frame size, the queues their length
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 100; ++i)
        frame();
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_GE(sum, 100 * 40 * 5 - 40 * 5); // every task but the last frame's ran to its end
}

} // namespace
} // namespace engine::async::testing
