// The controller and its groups: focus by priority, the stick and its repeat on real time, the D-pad as
// numbers, confirm and its delay, receivers first, neighbour groups, cancel, and the phone's menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "game/installers/MenuSceneInstaller.h"
#include "engine/log/Log.h"
#include "engine/ui/Toggle.h"
#include "game/ui/gamepad/GamepadReceiverCancelPressButton.h"
#include "game/ui/gamepad/GamepadReceiverConfirmPressButton.h"
#include "game/ui/gamepad/GamepadUIButtonPressedOnCloseInput.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"
#include "tests/game/ui/GamepadFixture.h"
#include "tests/support/MobileSwitch.h"

namespace durnhold::gamepadtest {
namespace {

using Phase = engine::input::InputActionPhase;

class GamepadNavigationTest : public GamepadTest {
protected:
    GamepadSelectable* Current(GamepadSelectableGroup& g) { return g.CurrentSelected(); }
    // Names the controller's focused group, or "none" when it has no group at all.
    std::string Focus() { return controller->CurrentSelected() ? controller->CurrentSelected()->Owner().Name() : "none"; }
    // Writes the groups in the controller's order, with a star after each one whose own flag says
    // it is selected. The star comes from the group and not from the controller, so a flag left
    // behind on a second group would show up as a second star.
    std::string Order()
    {
        std::string out;
        for (GamepadSelectableGroup* g : controller->SelectableGroups())
            out += (out.empty() ? "" : " ") + g->Owner().Name() + (g->IsGroupSelectedFlag() ? "*" : "");
        return out;
    }
};

TEST_F(GamepadNavigationTest, TheFocusFollowsPriorityAndFallsBackWhenTheFocusedGroupGoes)
{
    // A is the one group here that gets an element. That is what later lets it go ahead of B,
    // which stands before it in the list.
    GamepadSelectableGroup& a = Group("A");
    Column(a, 1);
    GamepadSelectableGroup& b = Group("B");
    EXPECT_EQ(Order(), "B* A") << "equal priority: the later group takes the focus";
    // The order is read with no frame in between, so the flag of the new group has to be settled
    // while it registers.
    GamepadSelectableGroup& low = Group("Low", -1);
    EXPECT_EQ(Order(), "B* A Low") << "a lower priority is appended without the focus, and told so at once";
    GamepadSelectableGroup& high = Group("High", 2);
    EXPECT_EQ(Focus(), "High");
    // The list holds the groups that share the highest priority: with High at 2, neither the two
    // groups at 0 nor Low belongs in it.
    ASSERT_EQ(controller->MaximumPriorityGroup().size(), 1u);
    EXPECT_EQ(controller->MaximumPriorityGroup()[0], &high);

    // A, B and Low remain, and both B and Low are empty, so A is taken although B comes first.
    high.Owner().SetActive(false);
    EXPECT_EQ(Focus(), "A") << "the first active group that is not empty";
    // Now both groups left are empty, and the first one in the list gets the focus. The highest
    // priority drops from 2 to 0, which B alone still has.
    a.Owner().SetActive(false);
    EXPECT_EQ(Focus(), "B") << "else the first active one";
    EXPECT_EQ(controller->MaximumPriorityGroup().size(), 1u) << "B is the highest left";
    b.Owner().SetActive(false);
    EXPECT_EQ(Focus(), "Low");
    low.Owner().SetActive(false);
    EXPECT_EQ(Focus(), "none");
}

TEST_F(GamepadNavigationTest, TheFirstElementIsHighlightedAtTheEndOfTheFrameAndTheHighlightFollowsTheFocus)
{
    GamepadSelectableGroup& a = Group("A");
    auto column = Column(a, 3);
    // Three elements registered, and each registration only asks for a sort. Selecting at once
    // would highlight whichever came first, before the others were known.
    EXPECT_TRUE(a.WaitingDelayedSorting());
    EXPECT_EQ(Current(a), nullptr) << "registrations of one frame sort once, at its end";
    Frame();
    EXPECT_FALSE(a.WaitingDelayedSorting());
    EXPECT_EQ(Current(a), column[0]);
    EXPECT_TRUE(column[0]->IsSelected());
    // B is newer and has the same priority, so it takes the focus from A. A has to hide its
    // highlight and still remember the element, so that it can show it again when the focus
    // returns.
    GamepadSelectableGroup& b = Group("B");
    Column(b, 1);
    EXPECT_FALSE(column[0]->IsSelected()) << "the highlight shows only while the group has the focus";
    EXPECT_EQ(Current(a), column[0]) << "the group keeps its element";
    a.SetSelectedGroup();
    EXPECT_TRUE(column[0]->IsSelected());
}

TEST_F(GamepadNavigationTest, AHeldStickStepsAtOnceAndEachTimeThePauseRunsOutOnRealTime)
{
    struct Case {
        const char* what;
        float timeScale;
        float pauseLength;
        double interval;
    } cases[] = {
        {"default pause", 1.0f, 0.0f, 0.35},
        {"the game paused", 0.0f, 0.0f, 0.35},
        {"the group's own pause", 1.0f, 0.5f, 0.5},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once; running it again gives each case its own
        // clock, scene and controller. TearDown likewise runs once more after the loop, where the
        // pointers it resets are already empty.
        SetUp();
        PadMode();
        // At scale 0 the game's own time stands still while Frame goes on advancing real time, so
        // a repeat measured on game time would never come.
        engine::Time::SetTimeScale(c.timeScale);
        const float pause = c.pauseLength;
        // A length of 0 leaves the default of 0.35 s in force.
        GamepadSelectableGroup& g = Group("G", [pause](GamepadSelectableGroup& group) { group.inputPauseLength = pause; });
        auto column = Column(g, 8);
        // 30 frames are 0.6 s, longer than the longest pause among the cases, and give the group
        // time to sort and highlight its first element.
        Frames(30);
        ASSERT_EQ(Current(g), column[0]) << c.what;
        std::vector<double> steps;
        GamepadSelectable* last = Current(g);
        // A push arrives as Started and then Performed. Together they may make one step only,
        // which the comparison with the column below checks.
        navigation.Stick({0.0f, -1.0f});
        navigation.Stick({0.0f, -1.0f}, Phase::Performed);
        if (Current(g) != last)
            steps.push_back(engine::Time::RealTime());
        last = Current(g);
        // 60 frames are 1.2 s. With a pause of 0.35 s the steps come at 0, 0.36, 0.72 and 1.08 s,
        // with 0.5 s at about 0, 0.52 and 1.04 s. That gives at least three steps, and eight
        // elements are enough to never reach the end.
        for (int i = 0; i < 60; ++i) {
            Frame();
            if (Current(g) != last)
                steps.push_back(engine::Time::RealTime());
            last = Current(g);
        }
        ASSERT_GE(steps.size(), 3u) << c.what;
        // The first element has index 0, so n recorded steps have to end on index n. A frame that
        // moved two elements would be recorded once and break this.
        EXPECT_EQ(Current(g), column[steps.size()]) << c.what;
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i] - steps[i - 1], c.interval) << c.what << ": step " << i;
            // A frame lasts 0.02 s, so the step can come at most that much after the pause ends;
            // the extra 0.001 allows for rounding.
            EXPECT_LT(steps[i] - steps[i - 1], c.interval + 0.021) << c.what << ": at the first frame after the pause";
        }
        // A released stick stores (0, 0): nothing moves any more.
        navigation.Stick({0.0f, 0.0f}, Phase::Canceled);
        GamepadSelectable* at = Current(g);
        // Another 1.2 s is more than two of the longest pauses, so a repeat still running would
        // show.
        Frames(60);
        EXPECT_EQ(Current(g), at) << c.what;
        TearDown();
    }
}

TEST_F(GamepadNavigationTest, TheDPadSelectsByNumberWithFourElementsAndByDirectionWithFive)
{
    struct Case {
        const char* what;
        int count;
        bool byNumber;
        engine::Vec2 pad;
        int selected; // index, -1: stays on the first
    } cases[] = {
        {"left is 1", 4, true, {-1, 0}, 0},
        {"down is 2", 4, true, {0, -1}, 1},
        {"right is 3", 4, true, {1, 0}, 2},
        {"up is 4", 4, true, {0, 1}, 3},
        {"without selection by number nothing happens", 4, false, {1, 0}, -1},
        {"five elements: right moves by direction", 5, true, {1, 0}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        const bool byNumber = c.byNumber;
        GamepadSelectableGroup& g = Group("G", [byNumber](GamepadSelectableGroup& group) {
            group.useDPadLikeNumbers = true;
            group.selectByNumber = byNumber;
        });
        std::vector<GamepadSelectable*> row;
        // The elements stand in one row, so nothing lies above or below. Down can reach index 1
        // and up index 3 by their numbers alone, never by direction.
        for (int i = 0; i < c.count; ++i)
            row.push_back(&Element(g, "e" + std::to_string(i), {static_cast<float>(i), 0.0f}));
        Frame();
        navigation.dpad.Raise(c.pad);
        // The frame has highlighted the first element, so -1, no change, is read as index 0.
        EXPECT_EQ(Current(g), row[static_cast<size_t>(c.selected < 0 ? 0 : c.selected)]) << c.what;
        TearDown();
    }
}

TEST_F(GamepadNavigationTest, SelectionByNumberIgnoresNumbersOutsideTheList)
{
    GamepadSelectableGroup& g = Group("G", [](GamepadSelectableGroup& group) { group.selectByNumber = true; });
    auto column = Column(g, 3);
    Frame();
    // Numbers count from 1, so three elements answer to 1, 2 and 3. These are the values next to
    // both ends and a negative one.
    for (int number : {0, -1, 4}) {
        controller->s_SelectByNumber(number);
        EXPECT_EQ(Current(g), column[0]) << number;
    }
    // The last valid number, 3, picks index 2.
    controller->s_SelectByNumber(3);
    EXPECT_EQ(Current(g), column[2]);
}

TEST_F(GamepadNavigationTest, ConfirmWithinAHundredMillisecondsIsIgnoredByTheGroupButReceiversArePressed)
{
    struct Case {
        const char* what;
        bool receiverInteractable;
        int frames;
        int buttonClicks, receiverClicks;
    } cases[] = {
        {"at once: the group waits", false, 0, 0, 0},
        {"after 80 ms: still waiting", false, 4, 0, 0},
        {"after 100 ms: the element is confirmed", false, 5, 1, 0},
        {"at once with a receiver: the receiver is pressed", true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        int buttonClicks = 0, receiverClicks = 0;
        GamepadSelectableGroup& g = Group("G");
        Element<GamepadSelectable_Button>(g, "Play", {0, 0}, [&](engine::SceneObject& o) {
            o.AddComponent<engine::ui::Button>().OnClick.Add([&] { ++buttonClicks; });
        });
        // A second group of the same priority holds a receiver.
        GamepadSelectableGroup& other = Group("Other", [](GamepadSelectableGroup&) {});
        engine::ui::Button& pressed = CountingButton(other.Owner(), "Pressed", receiverClicks);
        // A receiver whose button is not interactable must not use up the confirm, so in the first
        // three cases it is left to the focused group. In the last case the receiver takes it, and
        // the element gets nothing.
        pressed.SetInteractable(c.receiverInteractable);
        engine::SceneObject& r = scene->CreateObject("Receiver", &other.Owner());
        r.SetActive(false);
        r.AddComponent<GamepadReceiverConfirmPressButton>().pressedOnConfirm = "../Pressed";
        r.SetActive(true);
        // Other was made later with the same priority and took the focus. Play's group takes it
        // back here, and the frames of the case are counted from this point.
        g.SetSelectedGroup();
        Frames(c.frames);
        navigation.confirm.Raise();
        EXPECT_EQ(buttonClicks, c.buttonClicks) << c.what;
        EXPECT_EQ(receiverClicks, c.receiverClicks) << c.what;
        TearDown();
    }
}

TEST_F(GamepadNavigationTest, SidewaysMovesWithoutAnElementThereSwitchToANeighbourOrPressTheFallback)
{
    engine::SceneObject& screen = scene->CreateObject("Screen");
    GamepadSelectableGroup& right = Group("Right", [](GamepadSelectableGroup&) {}, &screen);
    Column(right, 1);
    // The path starts at Left's object: up to Screen, then down through Holder to Flip.
    engine::SceneObject& holder = scene->CreateObject("Holder", &screen);
    auto& toggle = scene->CreateObject("Flip", &holder).AddComponent<engine::ui::Toggle>();
    GamepadSelectableGroup& left = Group("Left", [](GamepadSelectableGroup& g) {
        // The names are tried in order. No object is called Missing, so the move has to go on to
        // the second one.
        g.nextSelectedGroupRight = {"../Missing", "../Right"};
        g.buttonPressLeft = "../Holder/Flip";
    }, &screen);
    // A single element in each group leaves no target for a sideways move inside it, so the move
    // passes on to the group's neighbours.
    Column(left, 1);
    Frame();
    ASSERT_EQ(Focus(), "Left");
    // The x part is larger than the y part, 1 against 0.2, which makes the move sideways.
    navigation.Stick({-1.0f, 0.2f});
    EXPECT_TRUE(toggle.IsOn()) << "no neighbour to the left: the toggle flips";
    EXPECT_EQ(Focus(), "Left");
    // No frame runs between the two moves, so a pause begun by the first is cleared by hand.
    GamepadSelectableGroup::ResetInputPause();
    navigation.Stick({1.0f, 0.1f});
    EXPECT_EQ(Focus(), "Right") << "a missing neighbour is skipped";
    // Equal magnitudes switch nothing.
    left.SetSelectedGroup();
    navigation.Stick({1.0f, 1.0f});
    EXPECT_EQ(Focus(), "Left");
}

TEST_F(GamepadNavigationTest, CancelClosesTheNearestMenuAboveTheGroupOrDoesNothing)
{
    int closes = 0;
    engine::SceneObject& menu = scene->CreateObject("Menu");
    CountingButton(menu, "Close", closes);
    // The path is relative to the menu object. Inner sits below that object and is linked to it by
    // nothing else, so the cancel has to search upwards from the group to find it.
    menu.AddComponent<GamepadUIButtonPressedOnCloseInput>().pressedOnClose = "Close";
    GamepadSelectableGroup& inner = Group("Inner", [](GamepadSelectableGroup&) {}, &menu);
    Column(inner, 1);
    Frame();
    navigation.cancel.Raise();
    EXPECT_EQ(closes, 1);
    // Bare stands at the top of the scene. As the newer group of equal priority it has the focus,
    // so the second cancel starts from it and finds no menu on its way up.
    GamepadSelectableGroup& bare = Group("Bare");
    Column(bare, 1);
    navigation.cancel.Raise();
    EXPECT_EQ(closes, 1) << "no closable menu above: nothing";
}

TEST_F(GamepadNavigationTest, OnAPhoneTheMenuSceneShowsNoHighlightWhileOtherScenesDo)
{
    const testsupport::MobileSwitch phone(true);
    for (const char* sceneName : {"Menu", "Game"}) {
        // The framework has already set up the fixture, so this clears it before each scene is
        // built anew.
        TearDown();
        SetUp();
        // SceneName is fixed for the whole class, so the scene made by SetUp is replaced here by
        // one with the name under test.
        scene = std::make_unique<engine::Scene>(sceneName, 1);
        GamepadSelectableGroup& g = Group("G");
        auto column = Column(g, 2);
        Frame();
        const bool menu = std::string(sceneName) == "Menu";
        EXPECT_EQ(Current(g), menu ? nullptr : column[0]) << sceneName;
        EXPECT_EQ(column[0]->IsSelected(), !menu) << sceneName;
        // A second element lies right below, so staying on the first is not for want of a target.
        navigation.Stick({0.0f, -1.0f});
        EXPECT_EQ(Current(g), menu ? nullptr : column[0]) << sceneName << ": no direction choice on a phone";
    }
}

TEST_F(GamepadNavigationTest, TheMenuContainersControllerHoldsTenHandlersUntilTheContainerIsDisposed)
{
    // Separate from the fixture's input, to which the fixture's own controller is attached.
    // Declared ahead of the containers, it is also destroyed after them.
    FakeNavigation nav;
    auto count = [&nav] {
        // Adds up the handlers of all eleven events, start included, so one left behind on any of
        // them keeps the total above 0.
        return nav.select.Count() + nav.selectAlternative.Count() + nav.dpad.Count() + nav.confirm.Count()
            + nav.alternativeConfirm.Count() + nav.second.Count() + nav.third.Count() + nav.cancel.Count() + nav.tabNext.Count()
            + nav.tabPrev.Count() + nav.start.Count();
    };
    engine::di::Container project("project");
    // Bound in the parent container, from which the menu container gets its input.
    project.Bind<INavigationInput>().FromExisting(&nav);
    engine::di::Container menu("Menu", &project);
    MenuSceneInstaller().InstallBindings(menu, nullptr);
    menu.Initialize();
    EXPECT_NE(menu.TryResolve<GamepadSelectableGroupController>(), nullptr);
    // Ten handlers match one for each event except start, which is checked by itself below.
    EXPECT_EQ(count(), 10u);
    EXPECT_TRUE(nav.start.Empty()) << "Start is left to the window shortcuts";
    menu.Dispose();
    EXPECT_EQ(count(), 0u);
    // There is nothing to compare: the raise must simply run through now that the controller's
    // handlers are gone.
    nav.confirm.Raise(); // reaches nothing
}

// Faults the navigation had to be hardened against.

TEST_F(GamepadNavigationTest, ASortPendingWhenTheGroupIsDisabledDoesNotStopLaterSorts)
{
    // G never has the focus, so only its end-of-frame sort can highlight an element.
    GamepadSelectableGroup& top = Group("Top", 1);
    Column(top, 1);
    GamepadSelectableGroup& g = Group("G");
    Column(g, 2);
    ASSERT_EQ(Focus(), "Top");
    EXPECT_TRUE(g.WaitingDelayedSorting());
    // The sort asked for above is still waiting when the group goes off. If its mark stayed, a
    // later request would take a sort as already on its way and start none.
    g.Owner().SetActive(false);
    EXPECT_FALSE(g.WaitingDelayedSorting()) << "the mark goes with the sort that will not run";
    // Lets the end of a frame pass with the group off, so the old sort has had its turn before the
    // group returns.
    Frame();
    g.Owner().SetActive(true);
    // Reactivation re-registers the elements, which asks for a sort again.
    EXPECT_TRUE(g.WaitingDelayedSorting());
    Frame();
    ASSERT_NE(Current(g), nullptr);
    EXPECT_EQ(Current(g)->Owner().Name(), "e0");
}

TEST_F(GamepadNavigationTest, AMoveInAGroupWithoutAHighlightStartsAtTheFirstElement)
{
    // Set before the group is enabled, so the registrations of the column are ignored from the
    // first one on.
    GamepadSelectableGroup& g = Group("G", [](GamepadSelectableGroup& group) { group.SetIgnoreNewSelections(true); });
    auto column = Column(g, 3);
    Frame();
    ASSERT_EQ(Current(g), nullptr) << "no sort ran: nothing is highlighted";
    g.SetIgnoreNewSelections(false);
    // From the first element this move would lead to the second. Ending on the first shows that
    // the move only brings the highlight into the group.
    navigation.Stick({0.0f, -1.0f});
    EXPECT_EQ(Current(g), column[0]);
}

TEST_F(GamepadNavigationTest, AReceiverOrElementWithoutItsGroupOrButtonSaysSoOnceAndStaysInert)
{
    // Capturing starts before any object is made, since the messages may come as soon as a
    // component is enabled.
    engine::ScopedCapture log;
    int clicks = 0;
    engine::SceneObject& loose = scene->CreateObject("Loose");
    // The button exists and the path to it is right, so the missing group is the one reason this
    // receiver cannot work. NoButton below is the reverse: it has a group and no button.
    CountingButton(loose, "B", clicks);
    engine::SceneObject& r = scene->CreateObject("LooseReceiver", &loose);
    r.SetActive(false);
    r.AddComponent<GamepadReceiverConfirmPressButton>().pressedOnConfirm = "../B";
    r.SetActive(true);
    GamepadSelectableGroup& g = Group("G");
    engine::SceneObject& noButton = scene->CreateObject("NoButton", &g.Owner());
    noButton.SetActive(false);
    noButton.AddComponent<GamepadReceiverCancelPressButton>().pressedOnCancel = "../Nothing";
    noButton.SetActive(true);
    // Enabling the receiver a second time meets the same missing button; the count of 1 below
    // shows that the message is not repeated.
    noButton.SetActive(false);
    noButton.SetActive(true);
    auto& bare = Element<GamepadSelectable_Button>(g, "BareButton", {0, 0});
    // Ten frames are 0.2 s, past the confirm delay, so no click can be missing just because the
    // group was still waiting.
    Frames(10);
    navigation.confirm.Raise();
    navigation.cancel.Raise();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(bare.IsSelectable());
    EXPECT_EQ(log->Count("GamepadReciever\tLooseReceiver: no GamepadSelectableGroup on it or above it, it presses nothing"), 1u);
    EXPECT_EQ(log->Count("GamepadReciever\tNoButton: no button at \"../Nothing\", it presses nothing"), 1u);
    EXPECT_EQ(log->Count("GamepadSelectable_Button\tBareButton: no button on it or below it, it stays inert"), 1u);
    // The total rules out further errors beside the three named above, one for each object.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 3u);
}

} // namespace
} // namespace durnhold::gamepadtest
