// Counts every heap allocation of this test program, to show that a frame of waiting routines and tasks
// allocates nothing. The sanitizer build keeps its own allocator, so the count is taken in release only.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "tests/engine/async/AsyncTestSupport.h"

#if !defined(__SANITIZE_ADDRESS__)
#define DURNHOLD_COUNT_ALLOCATIONS 1
namespace {
std::atomic<unsigned long long> g_Allocations{0};

void* Allocate(std::size_t size, std::size_t alignment)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0)
        size = 1;
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                    : std::malloc(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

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
#if !DURNHOLD_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the release build";
#else
    Host& owner = MakeOwner();
    long long routineSteps = 0, taskSteps = 0;
    for (int i = 0; i < 200; ++i)
        m_Scheduler.Start(owner, Waiter(i, &routineSteps));
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 50; ++i)
        tasks.push_back(Ticker(Ref<Host>(&owner), &taskSteps));
    Frame(); // warm-up: first waits of every kind
    const long long routinesBefore = routineSteps, tasksBefore = taskSteps;
    const unsigned long long before = g_Allocations.load();
    for (int frame = 0; frame < 100; ++frame)
        Frame();
    const unsigned long long allocations = g_Allocations.load() - before;
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(routineSteps - routinesBefore, 100 * 150); // they did run
    EXPECT_GE(taskSteps - tasksBefore, 50 * 50); // every second frame
#endif
}

} // namespace
} // namespace engine::async::testing
