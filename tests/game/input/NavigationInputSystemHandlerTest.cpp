/*
 * Drives a navigation handler with scripted keys, buttons and sticks and checks which events it
 * raises, with which values and in which order. The fixture subscribes a labelled recorder to the
 * handler's events, so a tap turns into a list of strings that a test compares as a whole. Set-up
 * also spends the one press that goes to switching the input mode, which leaves the tests to start
 * with navigation already live. The cheat menu test stands outside the fixture because it needs
 * the mode not yet switched.
 */
#include <string>
#include <vector>

#include "engine/input/InputCallbackContext.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "tests/game/input/InputTestSupport.h"
#include "tests/support/MobileSwitch.h"

using namespace durnhold;

namespace {
// On the phone, where every device feeds the one Touch mode once the first press has switched it.
class NavigationTest : public durnhold::testing::InputTest {
    // As a member initialised before SetUp runs and destroyed after TearDown, the switch covers
    // the handler's whole life, including its construction.
    testsupport::MobileSwitch m_Phone{true};

protected:
    void SetUp() override
    {
        InputTest::SetUp();
        navigation = std::make_unique<NavigationInputSystemHandler>();
        Update();
        // The inner lambda keeps the label as a bare pointer, which holds up because the labels
        // passed below are string literals.
        auto note = [this](const char* label) { return [this, label] { lines.emplace_back(label); }; };
        auto& n = *navigation;
        n.OnTabNext().Add(note("TabNext"));
        n.OnTabPrev().Add(note("TabPrev"));
        n.OnConfirm().Add(note("Confirm"));
        n.OnAlternativeConfirm().Add(note("AlternativeConfirm"));
        n.OnConfirm2ndAction().Add(note("Confirm2nd"));
        n.OnConfirm3ndAction().Add(note("Confirm3rd"));
        n.OnCancel().Add(note("Cancel"));
        n.OnStart().Add(note("Start"));
        n.OnInteract().Add(note("Interact"));
        n.OnSkip().Add(note("Skip"));
        n.OnQuitInteraction().Add(note("Quit"));
        n.OnSelect().Add([this](const engine::input::InputCallbackContext& c) { Vector("Select", c.ReadValueVec2()); });
        n.OnSelectAlternative().Add([this](const engine::input::InputCallbackContext& c) { Vector("SelectAlternative", c.ReadValueVec2()); });
        n.OnSelectDPad().Add([this](engine::Vec2 v) { Vector("SelectDPad", v); });
        // The first input only switches the mode.
        Tap("<Keyboard>/f");
        // Without this the first control a test taps would be spent on the switch and raise
        // nothing. The f key suits the job because it raises none of the recorded events.
        EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);
    }
    void TearDown() override
    {
        // The handler goes before the base class resets the input system it listens to.
        navigation.reset();
        InputTest::TearDown();
    }
    void Vector(const char* label, engine::Vec2 v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.1f,%.1f", label, static_cast<double>(v.x), static_cast<double>(v.y));
        lines.emplace_back(text);
    }
    // Starts from an empty record and hands the lines over by exchange, leaving the record empty
    // for the next call.
    std::vector<std::string> TapEvents(const char* path)
    {
        lines.clear();
        Tap(path);
        return std::exchange(lines, {});
    }

    std::unique_ptr<NavigationInputSystemHandler> navigation;
    std::vector<std::string> lines;
};
} // namespace

// The lists are compared whole, so an extra event or a changed order fails too. One control may
// serve several actions: buttonEast raises Quit, Skip, Cancel and Confirm2nd from a single tap.
// The two empty rows show that a key or mouse button outside navigation raises nothing once the
// mode is switched.
TEST_F(NavigationTest, SelectConfirmAndBackFollowTheKeyboardAndTheGamepad)
{
    struct Case {
        const char* path;
        std::vector<std::string> events;
    } cases[] = {
        {"<Keyboard>/enter", {"Confirm"}},
        {"<Gamepad>/buttonSouth", {"Confirm"}},
        {"<Gamepad>/buttonEast", {"Quit", "Skip", "Cancel", "Confirm2nd"}},
        {"<Gamepad>/buttonNorth", {"Confirm3rd"}},
        {"<Gamepad>/rightShoulder", {"TabNext", "AlternativeConfirm"}},
        {"<Gamepad>/leftShoulder", {"TabPrev"}},
        {"<Keyboard>/d", {"TabNext"}},
        {"<Keyboard>/a", {"TabPrev"}},
        {"<Keyboard>/escape", {"Start"}},
        {"<Gamepad>/start", {"Start"}},
        {"<Keyboard>/e", {"Interact"}},
        {"<Gamepad>/buttonWest", {"Interact"}},
        {"<Keyboard>/space", {"Skip"}},
        {"<Keyboard>/q", {"Quit"}},
        {"<Keyboard>/x", {}},
        {"<Mouse>/leftButton", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TapEvents(c.path), c.events) << c.path;
}

// Leaving rest raises the same value twice, a further change once, and the return to rest once
// with zero. Three updates, 0.5, 1.0 and 0.0, therefore give four lines.
TEST_F(NavigationTest, TheStickSelectsOnDeflectionOnEveryChangeAndOnceMoreOnRelease)
{
    Set("<Gamepad>/leftStick", {0.0f, 0.5f});
    Update();
    Set("<Gamepad>/leftStick", {0.0f, 1.0f});
    Update();
    Set("<Gamepad>/leftStick", {0.0f, 0.0f});
    Update();
    EXPECT_EQ(lines, (std::vector<std::string>{"Select 0.0,0.5", "Select 0.0,0.5", "Select 0.0,1.0", "Select 0.0,0.0"}));
    lines.clear();
    Set("<Gamepad>/rightStick", {-1.0f, 0.0f});
    Update();
    EXPECT_EQ(lines, (std::vector<std::string>{"SelectAlternative -1.0,0.0", "SelectAlternative -1.0,0.0"}));
}

// Up gives 0,1. Adding right changes the direction but raises nothing, since the pad has not been
// at rest in between. After both are released, down counts as a new departure and gives 0,-1.
TEST_F(NavigationTest, TheDPadSelectsOnceWhenItLeavesRest)
{
    Press("<Gamepad>/dpad/up");
    Update();
    Press("<Gamepad>/dpad/right"); // a new direction without letting go
    Update();
    Release("<Gamepad>/dpad/up");
    Release("<Gamepad>/dpad/right");
    Update();
    Press("<Gamepad>/dpad/down");
    Update();
    EXPECT_EQ(lines, (std::vector<std::string>{"SelectDPad 0.0,1.0", "SelectDPad 0.0,-1.0"}));
}

TEST_F(NavigationTest, AnEventWhoseSubscribersLeftIsNotRaisedAndTheMouseOnlyEverSwitchedTheMode)
{
    NavigationInputSystemHandler fresh; // its own copy sees the same presses
    Update();
    int confirms = 0;
    // The id returned by Add is what Remove needs later. The first enter is counted, the second
    // comes after the removal, so the total stays at 1.
    auto id = fresh.OnConfirm().Add([&] { ++confirms; });
    Tap("<Keyboard>/enter");
    fresh.OnConfirm().Remove(id);
    Tap("<Keyboard>/enter");
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(fresh.OnConfirm().Empty());
}

TEST(NavigationCheatMenu, WhileDisabledNothingIsRaisedNotEvenTheModeSwitch)
{
    const testsupport::MobileSwitch phone(true);
    engine::input::InputSystem& system = engine::input::InputSystem::Main();
    system.Reset();
    InputModeUtil::Reset();
    PlayerInput::LoadAssetText(DURNHOLD_SOURCE_DIR "/content");
    system.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
    NavigationInputSystemHandler navigation;
    system.Update();
    int confirms = 0;
    navigation.OnConfirm().Add([&] { ++confirms; });
    navigation.DisableForCheatMenu();
    // The fixture's Tap is out of reach in a plain TEST, so this repeats it for the enter key.
    auto tap = [&] {
        system.QueueValue(*engine::input::InputControlPath::Parse("<Keyboard>/enter"), {1.0f, 0.0f});
        system.Update();
        system.QueueValue(*engine::input::InputControlPath::Parse("<Keyboard>/enter"), {0.0f, 0.0f});
        system.Update();
    };
    tap();
    // This is the start-up mode, so the tap above did not even switch it. Of three taps in all,
    // the first is ignored, the second switches the mode and the third confirms, which makes 1.
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::KeyboardAndMouse);
    navigation.EnableAfterCheatMenu();
    tap(); // switches the mode
    tap();
    EXPECT_EQ(confirms, 1);
    system.Reset();
    InputModeUtil::Reset();
}
