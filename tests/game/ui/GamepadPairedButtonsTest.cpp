// The default bindings put two navigation actions on one pad button: east raises cancel and the second
// action, the right shoulder the next tab and the alternative confirm. A press acts once: when the first of
// the pair finds a taker, the second is not routed in that input update.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/ui/gamepad/GamepadCategorySwitcher.h"
#include "game/ui/gamepad/GamepadReceiverConfirm2ndPressButton.h"
#include "game/ui/gamepad/GamepadReceiverConfirmPressButton.h"
#include "game/ui/gamepad/GamepadUIButtonPressedOnCloseInput.h"
#include "tests/game/ui/GamepadFixture.h"

namespace durnhold::gamepadtest {
namespace {

// A press queued on the scripted gamepad goes through InputSystem::Update to the navigation
// handler, and from there to the controller the base fixture made. The tests read the outcome only
// from counters on buttons, so they cover the whole route and not a single receiver.
class GamepadPairedButtonsTest : public GamepadTest {
protected:
    void SetUp() override
    {
        GamepadTest::SetUp();
        // The bindings come from the content directory of the source tree, so a changed pair there
        // changes which button takes a press in these tests.
        PlayerInput::LoadAssetText(DURNHOLD_SOURCE_DIR "/content");
        engine::input::InputSystem::Main().AddDevice(engine::input::DeviceLayout::Gamepad, "Scripted Gamepad");
        handler = std::make_unique<NavigationInputSystemHandler>();
        controller->Inject(handler.get(), nullptr);
        // Spent here so that the first press in a test body already acts and can be counted.
        Press("<Gamepad>/buttonWest"); // the first input only switches the mode
    }
    void TearDown() override
    {
        scene.reset(); // its groups leave the controller first
        // The controller was given the handler as a raw pointer, so it has to go before the
        // handler does.
        controller.reset();
        handler.reset();
        engine::input::InputSystem::Main().Reset();
        GamepadTest::TearDown();
    }
    // One press and release of a pad button, each in its own input update.
    static void Press(const char* path)
    {
        auto& system = engine::input::InputSystem::Main();
        const auto control = engine::input::InputControlPath::Parse(path);
        // A failed ASSERT leaves only this helper. The calling test runs on and then reports its
        // counters as well.
        ASSERT_TRUE(control);
        system.QueueValue(*control, {1.0f, 0.0f});
        system.Update();
        // Back to zero, so that a later press of the same control is again a change from 0 to 1.
        system.QueueValue(*control, {0.0f, 0.0f});
        system.Update();
    }
    engine::SceneObject& Receiver2nd(GamepadSelectableGroup& g, int& clicks)
    {
        CountingButton(g.Owner(), "Second", clicks);
        engine::SceneObject& r = scene->CreateObject("SecondReceiver", &g.Owner());
        // Inactive while the component is added, so that its path is already set when the object
        // is switched on. The path climbs from the receiver to the group's object and down to the
        // button beside it.
        r.SetActive(false);
        r.AddComponent<GamepadReceiverConfirm2ndPressButton>().pressedOnConfirm2nd = "../Second";
        r.SetActive(true);
        return r;
    }

    std::unique_ptr<NavigationInputSystemHandler> handler;
};

TEST_F(GamepadPairedButtonsTest, OneEastPressClosesTheWindowAndDoesNotAlsoPressTheSecondAction)
{
    int closes = 0, seconds = 0;
    engine::SceneObject& window = scene->CreateObject("Window");
    CountingButton(window, "Close", closes);
    // The path starts at the window itself, which holds the button, hence no "../" here.
    window.AddComponent<GamepadUIButtonPressedOnCloseInput>().pressedOnClose = "Close";
    GamepadSelectableGroup& g = Group("G", [](GamepadSelectableGroup&) {}, &window);
    Column(g, 1);
    Receiver2nd(g, seconds);
    Frame();
    Press("<Gamepad>/buttonEast");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(seconds, 0) << "the cancel took the press";
    // The cancel holds back the second action only for its own input update. This press comes in a
    // later one, and the window takes it too: closes goes from 1 to 2.
    Press("<Gamepad>/buttonEast");
    EXPECT_EQ(closes, 2) << "the next press acts again";
    EXPECT_EQ(seconds, 0);
}

// The counterpart of the test above: the same group and receiver but no window, so cancel finds no
// taker and the one press counts once on the second action.
TEST_F(GamepadPairedButtonsTest, AnEastPressNobodyCancelsOnReachesTheSecondAction)
{
    int seconds = 0;
    GamepadSelectableGroup& g = Group("G");
    Column(g, 1);
    Receiver2nd(g, seconds);
    Frame();
    Press("<Gamepad>/buttonEast");
    EXPECT_EQ(seconds, 1);
}

TEST_F(GamepadPairedButtonsTest, OneRightShoulderPressSwapsTheCategoryAndDoesNotAlsoConfirm)
{
    // Both rows build the same switcher and the same confirm receiver; only useCategorySwapInvokes
    // differs. With it one press gives nexts 1 and confirms 0, without it nexts 0 and confirms 1.
    struct Case {
        const char* what;
        bool categories;
        int nexts, confirms;
    } cases[] = {
        {"a group that swaps categories takes the tab", true, 1, 0},
        {"without a taker the alternative confirm goes through", false, 0, 1},
    };
    for (const Case& c : cases) {
        // Each row gets its own scene, controller and handler, so that a group from the first row
        // cannot take the press of the second.
        SetUp();
        int nexts = 0, confirms = 0;
        const bool swaps = c.categories;
        GamepadSelectableGroup& g = Group("G", [swaps](GamepadSelectableGroup& group) { group.useCategorySwapInvokes = swaps; });
        Column(g, 1);
        CountingButton(g.Owner(), "Next", nexts);
        engine::SceneObject& s = scene->CreateObject("Switcher", &g.Owner());
        s.SetActive(false);
        s.AddComponent<GamepadCategorySwitcher>().nextButton = "../Next";
        s.SetActive(true);
        CountingButton(g.Owner(), "Ok", confirms);
        engine::SceneObject& r = scene->CreateObject("OkReceiver", &g.Owner());
        r.SetActive(false);
        r.AddComponent<GamepadReceiverConfirmPressButton>().pressedOnConfirm = "../Ok";
        r.SetActive(true);
        Frames(10);
        Press("<Gamepad>/rightShoulder");
        EXPECT_EQ(nexts, c.nexts) << c.what;
        EXPECT_EQ(confirms, c.confirms) << c.what;
        TearDown();
    }
}

} // namespace
} // namespace durnhold::gamepadtest
