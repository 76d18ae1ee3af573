// The selectable kinds: slider steps on a grid of twenty, toggles that keep sideways moves, buttons and their
// second action, arrow pairs, and the sprite feedback driven by the highlight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/animation/ButtonSpriteAnimationBehaviour.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonConfirm2nd.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ChoiceWheel.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Slider.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Toggle.h"
#include "tests/game/ui/GamepadFixture.h"
#include "tests/support/MobileSwitch.h"

namespace durnhold::gamepadtest {
namespace {

class GamepadKindsTest : public GamepadTest {};

// Step is static and works from its arguments alone, so this test needs no scene.
TEST(GamepadSliderStep, SnapsOntoTwentyStepsThenMovesOneAndStopsAtTheEnds)
{
    // A value becomes a position on a grid of 20 steps between min and max, is rounded, moved and
    // kept within the ends. For 10..30 one step is 1: 20 is step 10, moves to 11 and gives 21. For
    // 6.5 on 0..20, rounding the half to the even 6 gives 7 after the move, where rounding it up
    // would give 8.
    struct Case {
        const char* what;
        float value, min, max, move, expected;
    } cases[] = {
        {"0.33 is 6.6 steps, snaps to 7, moves to 8", 0.33f, 0, 1, 1, 0.4f},
        {"0.02 left clamps at 0", 0.02f, 0, 1, -1, 0.0f},
        {"10..30 at 20 moves to 21", 20, 10, 30, 1, 21},
        {"at the top a step right stays there", 30, 10, 30, 1, 30},
        {"t = 6.5 snaps to the even step 6 before moving", 6.5f, 0, 20, 1, 7},
        {"equal bounds take no step", 5, 5, 5, 1, 5},
    };
    for (const Case& c : cases) {
        const float got = GamepadSelectable_Slider::Step(c.value, c.min, c.max, c.move);
        // With equal bounds the position would be 0 / 0, so a result that is not a number gets its
        // own check ahead of the comparison.
        EXPECT_FALSE(std::isnan(got)) << c.what;
        EXPECT_NEAR(got, c.expected, 1e-5f) << c.what;
    }
}

TEST_F(GamepadKindsTest, ASliderTakesSidewaysMovesAndAToggleKeepsThemWithoutMoving)
{
    GamepadSelectableGroup& g = Group("G");
    auto& sliderElement = Element<GamepadSelectable_Slider>(g, "Volume", {0, 0}, [](engine::SceneObject& o) { o.AddComponent<engine::ui::Slider>(); });
    auto& toggleElement = Element<GamepadSelectable_Toggle>(g, "Mute", {0, -1}, [](engine::SceneObject& o) { o.AddComponent<engine::ui::Toggle>(); });
    // Gives the sideways move a real target. Without it, staying on the toggle would prove
    // nothing.
    Element(g, "Right of the toggle", {1, -1});
    Frame();
    engine::ui::Slider& slider = *sliderElement.mySlider();
    // Set before the handler is added, so the count holds just the change made by the stick.
    slider.SetValue(0.33f);
    int changes = 0;
    slider.OnValueChanged.Add([&](float) { ++changes; });
    ASSERT_EQ(g.CurrentSelected(), &sliderElement);
    // The larger x makes this a sideways move. 0.33 is 6.6 steps, snaps to 7, moves to 8, and 8 /
    // 20 is 0.4.
    navigation.Stick({1.0f, 0.2f});
    EXPECT_NEAR(slider.Value(), 0.4f, 1e-5f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g.CurrentSelected(), &sliderElement) << "the move stepped the slider instead of leaving it";
    navigation.Stick({0.0f, -1.0f});
    ASSERT_EQ(g.CurrentSelected(), &toggleElement);
    navigation.Stick({1.0f, 0.0f});
    EXPECT_EQ(g.CurrentSelected(), &toggleElement) << "sideways moves stay on the toggle";
    EXPECT_FALSE(toggleElement.Toggle()->IsOn());
    // Five frames of 0.02 s reach the 100 ms a group waits before it takes a confirm.
    Frames(5);
    navigation.confirm.Raise();
    EXPECT_TRUE(toggleElement.Toggle()->IsOn()) << "confirm flips it";
    // Whether the element can be selected follows the interactable state of its toggle.
    toggleElement.Toggle()->SetInteractable(false);
    EXPECT_FALSE(toggleElement.IsSelectable());
}

TEST_F(GamepadKindsTest, OnAPhoneSlidersStillTakeShiftsAndSidewaysMovesStillReachNeighbours)
{
    const testsupport::MobileSwitch phone(true);
    engine::SceneObject& screen = scene->CreateObject("Screen");
    // Right is made first, so Left, made later with the same priority, takes the focus.
    GamepadSelectableGroup& right = Group("Right", [](GamepadSelectableGroup&) {}, &screen);
    Element(right, "Other", {5, 0});
    GamepadSelectableGroup& left = Group("Left", [](GamepadSelectableGroup& g) { g.nextSelectedGroupRight = {"../Right"}; }, &screen);
    auto& sliderElement = Element<GamepadSelectable_Slider>(left, "Volume", {0, 0}, [](engine::SceneObject& o) { o.AddComponent<engine::ui::Slider>(); });
    auto& plain = Element(left, "Plain", {0, -1});
    Frame();
    ASSERT_EQ(left.CurrentSelected(), &sliderElement) << "the game scene highlights on a phone";
    navigation.Stick({1, 0});
    // From 0, one step of twenty on a range of 0 to 1 is 0.05.
    EXPECT_NEAR(sliderElement.mySlider()->Value(), 0.05f, 1e-5f);
    navigation.Stick({0, -1});
    EXPECT_EQ(left.CurrentSelected(), &sliderElement) << "no direction choice on a phone";
    // The stick cannot pick Plain on a phone, so it is selected by hand. It has no use of its own
    // for a sideways move, which leaves the move to the group.
    left.SetSelected(&plain, false);
    navigation.Stick({1, 0.2f});
    EXPECT_EQ(controller->CurrentSelected(), &right) << "a mostly sideways move still switches groups";
}

TEST_F(GamepadKindsTest, TheSecondActionClicksTheSecondButtonAndArrowPairsNeedBothButtons)
{
    int main = 0, second = 0, left = 0, right = 0;
    GamepadSelectableGroup& g = Group("G");
    auto& button = Element<GamepadSelectable_ButtonConfirm2nd>(g, "Slot", {0, 0}, [&](engine::SceneObject& o) {
        o.AddComponent<engine::ui::Button>().OnClick.Add([&] { ++main; });
        // Made as a child of the element's own object, so the path "Remove" needs no step up.
        CountingButton(o, "Remove", second);
    });
    // The element is already active here, so the test relies on the path being read later than the
    // enabling. The wheel's two paths are set the same way.
    button.Confirm2ndActionButton = "Remove";
    auto& wheel = Element<GamepadSelectable_ChoiceWheel>(g, "Wheel", {0, -1}, [&](engine::SceneObject& o) {
        CountingButton(o, "L", left);
        CountingButton(o, "R", right);
    });
    wheel.rotateLeft = "L";
    wheel.rotateRight = "R";
    Frames(5);
    navigation.confirm.Raise();
    navigation.second.Raise();
    EXPECT_EQ(main, 1);
    EXPECT_EQ(second, 1);
    navigation.Stick({0, -1});
    ASSERT_EQ(g.CurrentSelected(), &wheel);
    // One press to the right and two to the left: the unequal counts would show a swapped pair.
    navigation.Stick({1, 0});
    navigation.Stick({-1, 0});
    navigation.Stick({-1, 0});
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 2);
    // The left arrow still works, so this shows that one usable button is not enough.
    wheel.Owner().FindChild("R")->GetComponent<engine::ui::Button>()->SetInteractable(false);
    EXPECT_FALSE(wheel.IsSelectable()) << "with one arrow off the wheel cannot be selected at all";
}

TEST_F(GamepadKindsTest, TheHighlightDrivesTheButtonsSpriteFeedback)
{
    GamepadSelectableGroup& g = Group("G");
    ButtonSpriteAnimationBehaviour* feedback = nullptr;
    auto& first = Element<GamepadSelectable_ButtonSpriteAnimation>(g, "First", {0, 0}, [&](engine::SceneObject& o) {
        o.AddComponent<engine::ui::Button>();
        // The pointer is kept so the test can check that the element found this very component,
        // which is on the object before the selectable is added.
        feedback = &o.AddComponent<ButtonSpriteAnimationBehaviour>();
    });
    // Gives the highlight somewhere to go. With no second element the move down would leave First
    // highlighted.
    Element<GamepadSelectable_ButtonSpriteAnimation>(g, "Second", {0, -1}, [&](engine::SceneObject& o) { o.AddComponent<engine::ui::Button>(); });
    Frame();
    ASSERT_EQ(first.buttonSpriteAnimation(), feedback);
    EXPECT_TRUE(feedback->IsActive());
    navigation.Stick({0, -1});
    EXPECT_FALSE(feedback->IsActive());
}

} // namespace
} // namespace durnhold::gamepadtest
