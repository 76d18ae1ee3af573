// Counts heap allocations on this thread while a counting window is open, to show that a frame of input
// costs none once the run is up.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/input/OnScreenStick.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "tests/game/input/InputTestSupport.h"

namespace {
thread_local bool t_Counting = false;
std::atomic<long> g_Allocations{0};

void* Allocate(std::size_t size)
{
    if (t_Counting)
        ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (t_Counting)
        ++g_Allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace durnhold;

namespace {
class DispatcherAllocationTest : public durnhold::testing::InputTest {};
}

TEST_F(DispatcherAllocationTest, AFrameOfInputAndTheDispatchersTickAllocateNothingOnceTheRunIsUp)
{
    TimeSettings settings;
    TimeEntity time(settings);
    time.Start();
    PlayerInputSystemHandler dispatcher;
    dispatcher.Inject(time);
    NavigationInputSystemHandler navigation;
    engine::input::OnScreenStick stick(System(), engine::Rect{1500, 0, 420, 420}, engine::Vec2{1700, 200}, 100.0f);
    // Listeners as the run's services would hold them.
    long events = 0;
    dispatcher.OnInput().Add([&](engine::Vec2) { ++events; });
    dispatcher.OnAimInput().Add([&](engine::Vec2) { ++events; });
    dispatcher.OnSpiderInput().Add([&](float) { ++events; });
    dispatcher.OnPrimaryPush().Add([&] { ++events; });
    dispatcher.OnPrimaryRelease().Add([&] { ++events; });
    dispatcher.OnShootStart().Add([&] { ++events; });
    dispatcher.OnShootFinish().Add([&] { ++events; });
    dispatcher.OnInteract().Add([&] { ++events; });
    navigation.OnSelect().Add([&](const engine::input::InputCallbackContext&) { ++events; });

    auto frame = [&](int i) {
        const float t = static_cast<float>(i % 20) / 20.0f;
        Set("<Mouse>/position", {100.0f + i, 200.0f});
        Set("<Gamepad>/leftStick", {t, 1.0f - t});
        if (i % 10 == 0)
            Press("<Keyboard>/e");
        if (i % 10 == 5)
            Release("<Keyboard>/e");
        if (i % 30 == 0)
            System().QueueTouch(engine::input::TouchPhase::Began, 1, {1750.0f, 200.0f});
        else if (i % 30 < 15)
            System().QueueTouch(engine::input::TouchPhase::Moved, 1, {1700.0f + t * 90.0f, 250.0f});
        else if (i % 30 == 15)
            System().QueueTouch(engine::input::TouchPhase::Ended, 1, {1700.0f, 250.0f});
        Update();
        dispatcher.Tick();
    };
    for (int i = 0; i < 60; ++i) // up and running: the mode has switched, every list has its size
        frame(i);
    ASSERT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);

    const long before = events;
    g_Allocations = 0;
    t_Counting = true;
    for (int i = 60; i < 660; ++i)
        frame(i);
    t_Counting = false;
    EXPECT_EQ(g_Allocations.load(), 0) << "heap allocations in 600 frames";
    EXPECT_GT(events - before, 600 * 3) << "the frames did deliver input";

    // The counter itself sees an allocation (a direct call, which the compiler may not leave out).
    g_Allocations = 0;
    t_Counting = true;
    void* probe = ::operator new(16);
    t_Counting = false;
    ::operator delete(probe);
    EXPECT_EQ(g_Allocations.load(), 1);
}
