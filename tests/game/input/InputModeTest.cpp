/*
 * Checks how the input mode is chosen, first on the enum helpers and on hand-made input, then
 * through live handlers. The mode is one value shared by the process in InputModeUtil, so tests
 * that change it outside the fixtures reset it themselves. The two fixtures differ only in the
 * mobile switch, which selects the rule. Key and button presses reach the navigation handler,
 * whose actions match the mode before they are acted on, while the gameplay dispatcher acts on a
 * press even if it switches the mode.
 */
#include "engine/input/InputCallbackContext.h"
#include "engine/log/Log.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/mode/InputModeEnumExtension.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "tests/game/input/InputTestSupport.h"
#include "tests/support/AllocationWindow.h"
#include "tests/support/MobileSwitch.h"

using namespace durnhold;

namespace {
// The phone's rule: the first input switches to Touch for good.
class InputModeTest : public durnhold::testing::InputTest {
    // Set while the fixture is constructed, so it holds before SetUp and until after TearDown, for
    // all handlers a test creates.
    testsupport::MobileSwitch m_Phone{true};
};
// The desktop's rule: the mode follows the device of the input.
class DesktopInputModeTest : public durnhold::testing::InputTest {
    testsupport::MobileSwitch m_Desktop{false};
};
// The common start of the log line; the display name of the control that caused the switch follows
// it.
const char* ShiftLine = "InputActions\tShifting Input Mode to Touch\n\t\tCause: ";
} // namespace

// Touch answers true to both questions, so code that treats touch differently has to ask IsTouch
// as well; IsGamepad alone does not tell it from a pad.
TEST(InputModeEnumExtension, EveryModeAboveKeyboardAndMouseTouchIncludedIsAGamepadMode)
{
    struct Case {
        InputMode mode;
        bool gamepad;
        bool touch;
        const char* name;
    } cases[] = {
        {InputMode::NONE, false, false, "NONE"},
        {InputMode::KeyboardAndMouse, false, false, "Keyboard & Mouse"},
        {InputMode::Gamepad, true, false, "Gamepad"},
        {InputMode::XBoxController, true, false, "XBox Controller"},
        {InputMode::PSController, true, false, "PS Controller"},
        {InputMode::SwitchController, true, false, "Switch Controller"},
        {InputMode::Touch, true, true, "Touch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InputModeEnumExtension::IsGamepad(c.mode), c.gamepad);
        EXPECT_EQ(InputModeEnumExtension::IsTouch(c.mode), c.touch);
        EXPECT_EQ(InputModeEnumExtension::FriendlyName(c.mode), c.name);
    }
}

TEST(InputModeUtil, TellsGamepadsByNameOrMaker)
{
    using engine::input::DeviceLayout;
    using engine::input::InputDevice;
    // All rows have the Gamepad layout, so the layout does not decide. A maker without a name and
    // a name without a maker both give false here.
    struct Case {
        const char* name;
        const char* maker;
        bool gamepad;
    } cases[] = {
        {"Xbox Wireless Controller", "Microsoft Corporation", true},
        {"PS5 Controller", "Sony Interactive Entertainment", true},
        {"Pro Controller", "Nintendo Co., Ltd.", false},
        {"OnScreenGamepad", "", false},
        {"", "Sony Interactive Entertainment", false},
        {"Xbox 360 Controller", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputModeUtil::IsGamepad(InputDevice(1, DeviceLayout::Gamepad, c.name, c.maker)), c.gamepad) << c.name;
}

TEST(InputModeUtil, NotifyInputReachesListenersOnlyAndMatchSwitchesOnceToTouch)
{
    testsupport::MobileSwitch phone(true);
    // The mode is shared by the process, so it is put back to its start value, KeyboardAndMouse,
    // before anything is counted.
    InputModeUtil::Reset();
    InputModeUtil::NotifyInput(); // no listener: nothing happens
    int redraws = 0;
    InputModeUtil::OnChangeInputButton().Add([&] { ++redraws; });
    InputModeUtil::NotifyInput();
    EXPECT_EQ(redraws, 1);

    // NotifyInput only tells its listeners; the mode is still the one from the reset.
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::KeyboardAndMouse);
    std::vector<InputMode> seen;
    InputModeUtil::OnInputModeChanged().Add([&](InputMode m) {
        // A listener may read the current mode instead of its argument and gets the same answer.
        EXPECT_EQ(InputModeUtil::CurrentInputMode(), m) << "set before the notice";
        seen.push_back(m);
    });
    engine::ScopedCapture log;
    engine::input::InputCallbackContext context;
    context.control = *engine::input::InputControlPath::Parse("<Gamepad>/buttonSouth");
    context.hasControl = true;
    // False means that this input changed the mode and the caller should drop it. The same input
    // then returns true, because the mode already fits, and neither the notice nor the log line
    // comes again.
    EXPECT_FALSE(InputModeUtil::MatchInputMode(context));
    EXPECT_TRUE(InputModeUtil::MatchInputMode(context));
    EXPECT_TRUE(InputModeUtil::MatchInputMode(context));
    EXPECT_EQ(seen, std::vector<InputMode>{InputMode::Touch});
    // Stops the test here if the count is wrong, since the lines below index the first entry.
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines()[0].text, std::string(ShiftLine) + "Button South");
    EXPECT_EQ(log->Lines()[0].severity, engine::Severity::Info);
    InputModeUtil::Reset();
}

TEST_F(InputModeTest, TheFirstInputSwitchesToTouchAndIsNotActedOnByNavigationButTheDispatcherActs)
{
    // Both handlers listen to the same key, so one tap shows how each treats the press that
    // switches the mode.
    PlayerInputSystemHandler dispatcher;
    NavigationInputSystemHandler navigation;
    Update();
    int dispatcherInteract = 0, navigationInteract = 0;
    dispatcher.OnInteract().Add([&] { ++dispatcherInteract; });
    navigation.OnInteract().Add([&] { ++navigationInteract; });
    engine::ScopedCapture log;

    Tap("<Keyboard>/e"); // reaches navigation as Interact first, then as the any-key action
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);
    EXPECT_EQ(navigationInteract, 0) << "the press that switched the mode is dropped";
    EXPECT_EQ(dispatcherInteract, 1);
    // The cause is E because Interact is matched first; the any-key action that follows finds the
    // mode already on Touch and logs nothing.
    EXPECT_EQ(log->Count(std::string(ShiftLine) + "E"), 1u);

    Tap("<Keyboard>/e");
    // The second press is the first that navigation acts on, so its count stays one behind the
    // dispatcher's.
    EXPECT_EQ(navigationInteract, 1);
    EXPECT_EQ(dispatcherInteract, 2);
    EXPECT_EQ(log->CountContaining("Shifting Input Mode"), 1u) << "the mode changes once";
}

TEST_F(InputModeTest, AKeyNoNavigationActionNamesSwitchesTheModeThroughTheAnyKeyAction)
{
    NavigationInputSystemHandler navigation;
    Update();
    engine::ScopedCapture log;
    // No action of the navigation handler is bound to this key by name, so the log gives the
    // any-key control as the cause and not the key.
    Tap("<Keyboard>/1");
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);
    EXPECT_EQ(log->Count(std::string(ShiftLine) + "Any Key"), 1u);
}

TEST_F(InputModeTest, TheAimStickAndTheMouseButtonsSwitchTheModeToo)
{
    struct Case {
        const char* path;
        // Buttons are set through the same two-part value as sticks, with the press in x.
        engine::Vec2 value;
        const char* cause;
    } cases[] = {
        {"<Gamepad>/rightStick", {0.0f, 0.7f}, "Right Stick"},
        {"<Mouse>/leftButton", {1.0f, 0.0f}, "Left Button"},
        {"<Mouse>/rightButton", {1.0f, 0.0f}, "Right Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // On a phone the mode stays on Touch once it is there, so without this only the first row
        // could show a switch.
        InputModeUtil::Reset();
        NavigationInputSystemHandler navigation;
        Update();
        engine::ScopedCapture log;
        Set(c.path, c.value);
        Update();
        EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);
        EXPECT_TRUE(log->Contains(std::string(ShiftLine) + c.cause)) << log->Lines().at(0).text;
        // Puts the control back to rest, so the next row does not start with it held.
        Set(c.path, {});
        Update();
    }
}

TEST_F(DesktopInputModeTest, KeysAndTheMouseKeepKeyboardAndMouseAndAreActedOnAtOnce)
{
    NavigationInputSystemHandler navigation;
    Update();
    int interact = 0;
    navigation.OnInteract().Add([&] { ++interact; });
    engine::ScopedCapture log;
    // The mode already is KeyboardAndMouse, so the match succeeds at once: no switch, no log line
    // and no lost press.
    Tap("<Keyboard>/e");
    Tap("<Mouse>/leftButton");
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::KeyboardAndMouse);
    EXPECT_EQ(interact, 1) << "the first key press is not dropped";
    EXPECT_EQ(log->CountContaining("Shifting Input Mode"), 0u);
}

TEST_F(DesktopInputModeTest, APadSwitchesToGamepadAndTheMouseSwitchesBack)
{
    NavigationInputSystemHandler navigation;
    Update();
    std::vector<InputMode> seen;
    InputModeUtil::OnInputModeChanged().Add([&](InputMode m) { seen.push_back(m); });
    engine::ScopedCapture log;
    Tap("<Gamepad>/buttonSouth");
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Gamepad);
    // A second press on the same pad must not raise another notice; seen holds two entries after
    // three taps.
    Tap("<Gamepad>/buttonSouth");
    Tap("<Mouse>/leftButton");
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::KeyboardAndMouse);
    EXPECT_EQ(seen, (std::vector<InputMode>{InputMode::Gamepad, InputMode::KeyboardAndMouse}));
    EXPECT_EQ(log->Count("InputActions\tShifting Input Mode to Gamepad\n\t\tCause: Button South"), 1u);
}

// A click must leave the mode on KeyboardAndMouse, in which the aim is the mouse position itself,
// (300, 200), and not a stick's direction.
TEST_F(DesktopInputModeTest, AfterAClickTheAimStillFollowsTheMouse)
{
    PlayerInputSystemHandler dispatcher;
    NavigationInputSystemHandler navigation;
    Update();
    engine::Vec2 aim{};
    dispatcher.OnAimInput().Add([&](engine::Vec2 v) { aim = v; });
    Tap("<Mouse>/leftButton");
    Set("<Mouse>/position", {300.0f, 200.0f});
    Update();
    // The aim is raised by the tick, so the position set above reaches the listener only here.
    dispatcher.Tick();
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::KeyboardAndMouse);
    EXPECT_FLOAT_EQ(aim.x, 300.0f);
    EXPECT_FLOAT_EQ(aim.y, 200.0f);
}

TEST_F(DesktopInputModeTest, SwitchingBetweenTheMouseAndAPadAgainAndAgainAllocatesNothing)
{
    NavigationInputSystemHandler navigation;
    Update();
    int switches = 0;
    InputModeUtil::OnInputModeChanged().Add([&](InputMode) { ++switches; });
    Tap("<Gamepad>/buttonSouth"); // both devices are there from here on
    Tap("<Mouse>/leftButton");
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 10; ++i) {
        Tap("<Gamepad>/buttonSouth");
        Tap("<Mouse>/leftButton");
    }
    EXPECT_EQ(window.Count(), 0u) << "the mode's line is written without a heap text";
    // Two switches in the warm-up and two in each of the 10 rounds make 22, which shows that the
    // rounds inside the window did switch.
    EXPECT_EQ(switches, 22);
}
