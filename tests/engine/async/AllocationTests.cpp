// Counts every heap allocation of this test program, to show that a frame of waiting routines and tasks,
// tasks started every frame once their frames are pooled, and raising an event, allocate nothing.
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/TaskFramePool.h"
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

// On a thread of its own, so its pool starts empty: the thread's first frame takes a chunk from the heap, and
// frames of every size a behaviour script has (none seen before) are cut from it with no more allocations, each
// aligned and apart from the others; freed, they are handed out again; only the frame past the chunk's room
// takes a second one, and a frame above the largest pooled size goes straight to the heap.
TEST(TaskFramePoolTest, FramesOfSizesNeverSeenBeforeComeFromTheThreadsChunk)
{
    std::thread([] {
        std::vector<std::pair<unsigned char*, std::size_t>> frames;
        frames.reserve(4096);
        const auto take = [&](std::size_t size) {
            auto* frame = static_cast<unsigned char*>(TaskFramePool::Allocate(size));
            std::memset(frame, static_cast<int>(frames.size() & 0xff), size);
            frames.emplace_back(frame, size);
        };
        const auto intact = [&] {
            for (std::size_t i = 0; i < frames.size(); ++i)
                for (std::size_t b = 0; b < frames[i].second; ++b)
                    if (frames[i].first[b] != static_cast<unsigned char>(i & 0xff))
                        return false;
            return true;
        };
        const auto freeAll = [&] {
            for (const auto& [frame, size] : frames)
                TaskFramePool::Free(frame, size);
            frames.clear();
        };

        const testsupport::AllocationWindow first;
        take(100);
        EXPECT_EQ(first.Count(), 1u) << "the thread's first chunk";
        EXPECT_EQ(TaskFramePool::ChunkCount(), 1u);
        const testsupport::AllocationWindow sizes;
        for (std::size_t size = 1; size <= TaskFramePool::LargestPooled; size += 97)
            take(size);
        EXPECT_EQ(sizes.Count(), 0u);
        EXPECT_TRUE(intact()) << "no two frames share a byte";
        for (const auto& [frame, size] : frames)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(frame) % alignof(std::max_align_t), 0u);
        const std::size_t cut = frames.size();
        freeAll();
        EXPECT_EQ(TaskFramePool::CachedCount(), cut);

        const testsupport::AllocationWindow again;
        for (std::size_t size = 1; size <= TaskFramePool::LargestPooled; size += 97)
            take(size);
        EXPECT_EQ(again.Count(), 0u) << "the freed frames again";
        freeAll();

        // Frames of one size, past what a chunk holds.
        const std::size_t perChunk = (TaskFramePool::ChunkBytes - TaskFramePool::Granularity) / 1024;
        const std::size_t before = TaskFramePool::ChunkCount();
        const testsupport::AllocationWindow past;
        for (std::size_t i = 0; i < perChunk + 1; ++i)
            take(1024);
        EXPECT_EQ(past.Count(), 1u) << "one more chunk";
        EXPECT_EQ(TaskFramePool::ChunkCount(), before + 1);
        EXPECT_TRUE(intact());
        freeAll();

        const testsupport::AllocationWindow large;
        void* big = TaskFramePool::Allocate(TaskFramePool::LargestPooled + 1);
        EXPECT_EQ(large.Count(), 1u);
        TaskFramePool::Free(big, TaskFramePool::LargestPooled + 1);
    }).join();
}

} // namespace
} // namespace engine::async::testing

namespace engine::async::testing {
namespace {

// Routines running at once up to a new high, within the table's room: a new slot takes nothing from the heap
// (the free list follows the table's capacity, not its size).
TEST_F(AllocationTest, RoutinesStartedToANewHighAllocateNothingForTheirSlots)
{
    Host& owner = MakeOwner();
    long long steps = 0;
    {
        Scheduler warm; // frames for 150 routines at once, pooled once it is gone
        for (int i = 0; i < 150; ++i)
            warm.Start(owner, Waiter(0, &steps));
    }
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 150; ++i)
        m_Scheduler.Start(owner, Waiter(0, &steps));
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(steps, 300); // each ran its first step
}

} // namespace
} // namespace engine::async::testing
