// Counts heap allocations on this thread: once the screens are up, frames and routed navigation events
// (moves, the stick's repeat, the D-pad, confirm to an element or to receivers, cancel, tabs) cost none.
#include <gtest/gtest.h>

#include "game/ui/gamepad/GamepadCategorySwitcher.h"
#include "game/ui/gamepad/GamepadReceiverConfirm2ndPressButton.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"
#include "tests/game/ui/GamepadFixture.h"
#include "tests/support/AllocationCounter.h"

namespace durnhold::gamepadtest {
namespace {

class GamepadAllocationTest : public GamepadTest {};

TEST_F(GamepadAllocationTest, FramesAndRoutedEventsAllocateNothingOnceTheScreensAreUp)
{
    PadMode();
    int clicks = 0;
    engine::SceneObject& screen = scene->CreateObject("Screen");
    GamepadSelectableGroup& left = Group("Left", [](GamepadSelectableGroup& g) {
        // The two groups are siblings under Screen, so each names the other by going up one level
        // first.
        g.nextSelectedGroupRight = {"../Right"};
        g.useCategorySwapInvokes = true;
    }, &screen);
    // Six buttons in two columns and three rows: i = 3 lands at (1, -1), so moves both sideways
    // and up or down have targets.
    for (int i = 0; i < 6; ++i)
        Element<GamepadSelectable_Button>(left, "b" + std::to_string(i), {static_cast<float>(i % 2), -static_cast<float>(i / 2)},
                                          [&](engine::SceneObject& o) { o.AddComponent<engine::ui::Button>().OnClick.Add([&] { ++clicks; }); });
    GamepadSelectableGroup& right = Group("Right", [](GamepadSelectableGroup& g) { g.nextSelectedGroupLeft = {"../Left"}; }, &screen);
    Column(right, 4);
    CountingButton(left.Owner(), "Next", clicks);
    engine::SceneObject& s = scene->CreateObject("Switcher", &left.Owner());
    // The object is off while the component gets its path, so the path is already there when the
    // component is enabled.
    s.SetActive(false);
    s.AddComponent<GamepadCategorySwitcher>().nextButton = "../Next";
    s.SetActive(true);
    CountingButton(left.Owner(), "Second", clicks);
    engine::SceneObject& r = scene->CreateObject("SecondReceiver", &left.Owner());
    r.SetActive(false);
    r.AddComponent<GamepadReceiverConfirm2ndPressButton>().pressedOnConfirm2nd = "../Second";
    r.SetActive(true);

    auto round = [&](int i) {
        // Down, right, up, left. The D-pad gets the entry after the stick's: in round 0 the stick
        // goes down and the D-pad right.
        const engine::Vec2 moves[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        navigation.Stick(moves[i % 4]);
        navigation.Stick(moves[i % 4], engine::input::InputActionPhase::Performed);
        Frame();
        navigation.dpad.Raise(moves[(i + 1) % 4]);
        navigation.confirm.Raise();
        navigation.second.Raise();
        navigation.cancel.Raise();
        navigation.tabNext.Raise();
        // The moves above may have passed the focus to Right, so Left takes it back before the
        // stick is held.
        left.SetSelectedGroup();
        // 20 frames of 0.02 s make 0.4 s, longer than the default repeat pause of 0.35 s.
        for (int f = 0; f < 20; ++f) // the held stick repeats
            Frame();
        navigation.Stick({0, 0}, engine::input::InputActionPhase::Canceled);
        Frame();
    };
    // Eight rounds go through the four moves twice.
    for (int i = 0; i < 8; ++i) // lists and buffers grow to their size
        round(i);
    const int clicksBefore = clicks;
    // Opened after the warm-up, so building the scene and growing the buffers stay out of the
    // count.
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 40; ++i)
        round(i);
    EXPECT_EQ(window.Count(), 0u);
    // Zero allocations would also be the result if no event reached a button, so the clicks have
    // to have grown as well.
    EXPECT_GT(clicks, clicksBefore) << "the rounds did press buttons";
}

} // namespace
} // namespace durnhold::gamepadtest
