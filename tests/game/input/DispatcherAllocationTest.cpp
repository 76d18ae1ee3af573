// Counts heap allocations on this thread, to show that a frame of input costs none once the run is up.
#include "engine/input/OnScreenStick.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "tests/game/input/InputTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/MobileSwitch.h"


using namespace durnhold;

namespace {
class DispatcherAllocationTest : public durnhold::testing::InputTest {};
}

TEST_F(DispatcherAllocationTest, AFrameOfInputAndTheDispatchersTickAllocateNothingOnceTheRunIsUp)
{
    const testsupport::MobileSwitch phone(true); // the touch step runs too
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
    const testsupport::AllocationWindow window;
    for (int i = 60; i < 660; ++i)
        frame(i);
    const unsigned long long allocations = window.Count();
    EXPECT_EQ(allocations, 0u) << "heap allocations in 600 frames";
    EXPECT_GT(events - before, 600 * 3) << "the frames did deliver input";

    // The counter itself sees an allocation (a direct call, which the compiler may not leave out).
    const testsupport::AllocationWindow probeWindow;
    void* probe = ::operator new(16);
    const unsigned long long probed = probeWindow.Count();
    ::operator delete(probe);
    EXPECT_EQ(probed, 1u);
}
