// The components windows are built from: controls that act only with the focus, windows shown once, the
// clock paused while a window shows, the fade and animator animations, and the camera and canvas fitters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/windows/IPlayerMovementSubscription.h"
#include "game/ui/windows/components/CameraAspectResolution.h"
#include "game/ui/windows/components/CanvasGroupFadeAnimation.h"
#include "game/ui/windows/components/CloseWindowButton.h"
#include "game/ui/windows/components/CloseWindowByClickStart.h"
#include "game/ui/windows/components/CloseWindowKeyCode.h"
#include "game/ui/windows/components/OneShotApplicationLifeWindow.h"
#include "game/ui/windows/components/OneShotSessionWindow.h"
#include "game/ui/windows/components/OpenWindowButton.h"
#include "game/ui/windows/components/OpenWindowKeyCode.h"
#include "game/ui/windows/components/OpenWindowPerTimer.h"
#include "game/ui/windows/components/OpenedPauseState.h"
#include "game/ui/windows/components/PlayerSubscribeState.h"
#include "game/ui/windows/components/SkippableWindow.h"
#include "game/ui/windows/components/WindowAnimatorAnimation.h"
#include "tests/game/ui/FakeNavigation.h"
#include "tests/game/ui/WindowsFixture.h"

namespace durnhold::windowtest {
namespace {

using M = WindowsAggregator;

// Counts the calls of Skip instead of skipping anything, so a test can tell that a window was
// skipped exactly once.
class SkipRecorder final : public SkippableWindow {
public:
    void Skip() override { ++skips; }
    int skips = 0;
};

using testing::FakeNavigation;

// Adds to the window fixture a way to hang a control on a window and a way to let a stretch of
// time pass. Scene, files and manager come from WindowsTest.
class WindowControlsTest : public WindowsTest {
protected:
    // A control on a child of a window, created held so its fields are set before it is enabled.
    template <class T>
    T& Control(const std::string& windowId, const std::string& name = "control")
    {
        // The window must already have been made, since its pointer is used directly; a test
        // therefore opens windowId first. The caller activates the object itself once the fields
        // are set.
        engine::SceneObject& o = scene->CreateObject(name, &W(windowId)->Owner());
        o.SetActive(false);
        T& control = o.AddComponent<T>();
        return control;
    }
    void Seconds(double seconds)
    {
        // Runs whole frames of 0.02 s, so Seconds(0.04) runs two. The 1e-9 absorbs the rounding
        // that builds up in t, which could otherwise add one frame at the end.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.02)
            Frame();
    }
};

TEST_F(WindowControlsTest, AButtonInACoveredWindowDoesNothingUntilItsWindowIsOnTopAgain)
{
    Manager("A");
    M::SetWindow("B", false);
    // The object is active from the start, so both components are enabled as they are added; the
    // test has no field to set on them first.
    engine::SceneObject& o = scene->CreateObject("close", &W("B")->Owner());
    auto& button = o.AddComponent<engine::ui::Button>();
    o.AddComponent<CloseWindowButton>();
    M::SetWindow("C", false);
    // B was not replaced by C and is still shown, so its button can be pressed, but without the
    // focus the press must leave the history as it is.
    button.Press();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B", "C"})) << "B is covered";
    M::CloseWindow("C");
    button.Press();
    EXPECT_EQ(History(), std::vector<std::string>{"A"});
}

TEST_F(WindowControlsTest, OpenWindowKeysHonourTheirWaitTheirOneOffAndCloseTheWindowsBelowFirst)
{
    // Each case starts with A below B and the key on B. With closeAll the history is cut down to B
    // before C is added, which gives B, C with A hidden. With closePrev alone A stays shown, and B
    // is hidden but keeps its focus flag, hence "B-*".
    struct Case {
        const char* what;
        bool closeAll, closePrev, oneOff;
        float wait;
        bool prompt;
        std::vector<std::string> history;
        const char* windows;
    } cases[] = {
        {"closing everything below first: isNeedClosePrev is ignored", true, true, false, 0, false, {"B", "C"}, "A- B+ C+*"},
        {"without closing below it replaces its own window", false, true, false, 0, false, {"A", "B", "C"}, "A+ B-* C+*"},
        {"a wait without a prompt: the key never works", false, false, false, 1, false, {"A", "B"}, "A+ B+*"},
        {"a wait with a prompt: it works once the prompt shows", false, false, false, 1, true, {"A", "B", "C"}, "A+ B+ C+*"},
    };
    for (const Case& c : cases) {
        Manager("A");
        M::SetWindow("B", false);
        auto& key = Control<OpenWindowKeyCode>("B");
        key.assetWindow = &Asset("C");
        key.IsCloseAllPrevs = c.closeAll;
        key.isNeedClosePrev = c.closePrev;
        key.WaitTime = c.wait;
        // The prompt is a hidden child named by PressText, and it is there before the control is
        // enabled. The end of the case checks that the wait has shown it.
        if (c.prompt) {
            scene->CreateObject("prompt", &key.Owner()).SetActive(false);
            key.PressText = "prompt";
        }
        key.Owner().SetActive(true);
        // Pressed before a single frame has passed, the key must be refused even in the case with
        // a prompt, where it works later.
        if (c.wait > 0) {
            key.OnGetKeyDown(); // too early
            EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"})) << c.what;
        }
        // 60 frames carry the case past the wait of one second.
        Seconds(1.2);
        key.OnGetKeyDown();
        // Clearing the windows below goes on over later frames, so the result is read only after a
        // few of them.
        for (int i = 0; i < 3; ++i)
            Frame();
        EXPECT_EQ(History(), c.history) << c.what;
        EXPECT_EQ(Windows(), c.windows) << c.what;
        if (c.prompt) {
            EXPECT_TRUE(key.Owner().FindChild("prompt")->ActiveSelf()) << c.what;
        }
        // Each case gets a fresh scene and manager. The loop ends with SetUp because the test
        // framework calls TearDown once more after the body.
        TearDown();
        SetUp();
    }

    // A one-off key works once; the wait counts scaled time only.
    Manager("A");
    auto& key = Control<OpenWindowKeyCode>("A");
    key.assetWindow = &Asset("B");
    key.IsCloseAllPrevs = false;
    key.OneOff = true;
    key.Owner().SetActive(true);
    key.OnGetKeyDown();
    // Closing B gives A the focus back, so the second press is refused because of OneOff and not
    // for want of focus.
    M::CloseWindow("B");
    key.OnGetKeyDown();
    EXPECT_EQ(History(), std::vector<std::string>{"A"});
}

TEST_F(WindowControlsTest, KeyControlsTakeTheirKeyAndWithAnyKeyTheNavigationEventsOnlyWhileEnabledAndFocused)
{
    auto& input = engine::input::InputSystem::Main();
    input.Reset();
    const int keyboard = input.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard").Id();
    const auto escape = *engine::input::FindControl(engine::input::DeviceLayout::Keyboard, "escape");
    // Input is updated before the frame, so that the controls find the new key state when the
    // scene is updated. A press needs a release after it, or the next press(true) would be no
    // change of the key.
    auto press = [&](bool down) {
        input.QueueValue(keyboard, escape, {down ? 1.0f : 0.0f, 0.0f});
        input.Update();
        Frame();
    };
    Manager("A");
    M::SetWindow("B", false);
    auto& close = Control<CloseWindowKeyCode>("B");
    close.keyCode = "escape";
    close.Owner().SetActive(true);
    // C takes the focus while B stays shown with its control enabled, so it is the focus test that
    // must refuse the key.
    M::SetWindow("C", false);
    Frame();
    press(true); // B has no focus
    press(false);
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B", "C"}));
    M::CloseWindow("C");
    Frame();
    press(true);
    press(false);
    EXPECT_EQ(History(), std::vector<std::string>{"A"});

    // Any key, with the navigation's confirm, cancel and start behind the same focus test.
    FakeNavigation navigation;
    M::SetWindow("B", false);
    auto& any = Control<OpenWindowKeyCode>("B", "any");
    any.isAny = true;
    any.IsCloseAllPrevs = false;
    any.assetWindow = &Asset("C");
    any.Inject(&navigation);
    any.Owner().SetActive(true);
    M::SetWindow("S", false); // covers B
    // An accepted confirm would add C to the history, which must still end in S.
    navigation.confirm.Raise();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B", "S"}));
    M::CloseWindow("S");
    // CloseWindow only started the hide of S. B gets the focus back when that hide ends; before
    // that the start event would be refused.
    Slow().End();
    navigation.start.Raise();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B", "C"}));
    M::CloseWindow("C");
    // B has the focus here, so it is the disabling alone that keeps cancel from opening C again.
    // The local navigation is destroyed before TearDown ends the scene, so the control must have
    // left its events by then.
    any.Owner().SetActive(false);
    navigation.cancel.Raise();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"})) << "disabled: the navigation no longer reaches it";
    EXPECT_TRUE(navigation.confirm.Empty());
    input.Reset();
}

TEST_F(WindowControlsTest, AWindowShownOnceEverIsSkippedLaterAndOneShownOncePerLaunchIsForgottenAtQuit)
{
    // Each of the two templates names a different next window, B for L and C for P, so the history
    // shows which of them was skipped.
    content.Write("Templates/L.json", R"({"$type": "Template", "Components": [{"$type": "Window"},
        {"$type": "OneShotApplicationLifeWindow", "NextWindow": "Windows/B", "SkippableWindow": "."}]})");
    content.Write("Windows/L.json", R"({"$type": "WindowAsset", "id": "L", "window": "Templates/L"})");
    content.Write("Templates/P.json", R"({"$type": "Template", "Components": [{"$type": "Window"},
        {"$type": "OneShotSessionWindow", "NextWindow": "Windows/C"}]})");
    content.Write("Windows/P.json", R"({"$type": "WindowAsset", "id": "P", "window": "Templates/P"})");
    engine::AppOptions options;
    engine::Application app(options); // for the quitting notice
    WindowsAggregator& manager = Manager("A");
    // The fixture's manager knows just the windows of Ids, so L and P have to be listed before
    // they can be opened by id.
    manager.Windows.push_back(&Asset("L"));
    manager.Windows.push_back(&Asset("P"));

    M::SetWindow("L", false);
    EXPECT_TRUE(PreferencesGeneric::HasKey("ShowingLifeL")) << "stored and saved at the first showing";
    // A store that is not dirty has nothing left to write, so the key does not depend on a later
    // save.
    EXPECT_FALSE(engine::PreferenceStore::Main().IsDirty());
    M::CloseWindow("L");
    // The recorder sits on L's own object and is added after the first showing, so it counts the
    // skip of the second one.
    auto& skip = W("L")->Owner().AddComponent<SkipRecorder>();
    std::vector<std::string> closed;
    const auto connection = M::OnCloseWindow.Add([&](const std::string& id) { closed.push_back(id); });
    M::SetWindow("L", false);
    EXPECT_EQ(skip.skips, 1);
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "L", "B"})) << "the next window at once";
    // Two frames of 20 ms are enough for the delay of 10 ms. L then leaves the history from below
    // B, which stays on top.
    Seconds(0.04);
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"})) << "its own window closed 10 ms later";
    EXPECT_EQ(closed, std::vector<std::string>{"L"});
    // The event is static and outlives this test, while the listener writes to the local closed.
    M::OnCloseWindow.Remove(connection);

    M::SetWindow("P", false);
    EXPECT_TRUE(engine::PreferenceStore::Main().HasKey("ShowingP"));
    M::CloseWindow("P");
    // The second showing puts C on top and P closes itself from below, which leaves A, B, C.
    M::SetWindow("P", false);
    Seconds(0.04);
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B", "C"}));
    // Raising the notice by hand stands for a quit while app goes on living. The session key must
    // go, the life key must stay, and no listener may be left on the event afterwards.
    app.OnQuitting.Raise();
    EXPECT_FALSE(engine::PreferenceStore::Main().HasKey("ShowingP")) << "the next launch shows it again";
    EXPECT_TRUE(PreferencesGeneric::HasKey("ShowingLifeL"));
    EXPECT_TRUE(app.OnQuitting.Empty());
}

TEST_F(WindowControlsTest, ThePauseOfAShowingEndsOnlyWithItsOwnResume)
{
    TimeSettings settings;
    TimeEntity time(settings);
    time.Start();
    engine::SceneObject& window = scene->CreateObject("window");
    // The waits and the clock are set while the window is inactive, because showing it is what
    // starts the wait for the pause.
    window.SetActive(false);
    auto& state = window.AddComponent<OpenedPauseState>();
    state.OnEnableAwaitingToState = 0.5f;
    state.OnDisableAwaitingToState = 1.0f;
    state.Inject(&time);

    // Shown long enough: paused half a second in, resumed a second after it is hidden.
    window.SetActive(true);
    Seconds(0.4);
    EXPECT_FALSE(time.IsPaused());
    Seconds(0.2);
    EXPECT_TRUE(time.IsPaused());
    window.SetActive(false);
    Seconds(0.8);
    EXPECT_TRUE(time.IsPaused()) << "the resume waits its second";
    Seconds(0.4);
    EXPECT_FALSE(time.IsPaused());

    // Hidden before its pause began: the pause never comes.
    window.SetActive(true);
    // The window is hidden at 0.2 s with its pause due at 0.5 s. The 1.4 s that follow cover both
    // that moment and the resume delay of 1 s.
    Seconds(0.2);
    window.SetActive(false);
    Seconds(1.4);
    EXPECT_FALSE(time.IsPaused());

    // Shown again while the earlier resume still waits: that resume does not free the new showing.
    window.SetActive(true);
    // Counted from this showing: paused at 0.5 s, hidden at 0.6 s with a resume due at 1.6 s,
    // shown again at 0.8 s and paused by the new showing at 1.3 s. The check at 1.8 s comes after
    // the old resume and must still find the pause. Hidden at that point, the second showing frees
    // the clock at 2.8 s, before the last check at 3.0 s.
    Seconds(0.6);
    window.SetActive(false); // its resume comes 1 s later
    Seconds(0.2);
    window.SetActive(true);  // paused again 0.5 s later, under a new owner
    Seconds(1.0);
    EXPECT_TRUE(time.IsPaused()) << "the earlier showing's resume has run";
    window.SetActive(false);
    Seconds(1.2);
    EXPECT_FALSE(time.IsPaused());
    // The time scale belongs to the whole engine, so it is left at its normal value.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(WindowControlsTest, FadesRunTheirWayAndACloseThatCannotAnimateEndsAtOnce)
{
    // shownAlpha is the alpha once the window is open, and a close must end at 1 minus it. The
    // inverse fade therefore goes to 0 on opening and back to 1 on closing.
    struct Case {
        const char* what;
        bool inverse, onOpenOnly, hasGroup;
        float speed;
        float shownAlpha;
        bool closesAtOnce;
    } cases[] = {
        {"a plain fade", false, false, true, 5, 1, false},
        {"an inverse fade", true, false, true, 5, 0, false},
        {"no fade when closing", false, true, true, 5, 1, true},
        {"a speed of zero", false, false, true, 0, 1, true},
        {"no canvas group", false, false, false, 5, 1, true},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = scene->CreateObject("window");
        auto* group = c.hasGroup ? &o.AddComponent<engine::ui::CanvasGroup>() : nullptr;
        auto& fade = o.AddComponent<CanvasGroupFadeAnimation>();
        fade.IsInverse = c.inverse;
        fade.IsOnOpenOnly = c.onOpenOnly;
        fade.FadeSpeed = c.speed;
        fade.OnOpen();
        if (group) {
            // Opening sets the start value at once, before a frame has run. With a speed of zero
            // there is no fade to start, so that case checks just the final alpha.
            if (c.speed > 0) {
                EXPECT_EQ(group->Alpha, c.inverse ? 1.0f : 0.0f) << c.what << ": the fade starts from hidden";
            }
            // The comparison after these 20 frames is exact, so the fade has to stop on its end
            // value and not close to it.
            Seconds(0.4);
            EXPECT_EQ(group->Alpha, c.shownAlpha) << c.what;
            EXPECT_EQ(group->Interactable, !c.inverse) << c.what;
        }
        bool ended = false;
        fade.OnClose([&] { ended = true; });
        // Read before another frame runs, so a true value means that the callback was called from
        // inside OnClose.
        EXPECT_EQ(ended, c.closesAtOnce) << c.what;
        Seconds(0.4);
        EXPECT_TRUE(ended) << c.what;
        // This holds for the closes that end at once as well: without a fade the group must still
        // be put at its hidden alpha, which is 0 in those cases.
        if (group) {
            EXPECT_EQ(group->Alpha, 1.0f - c.shownAlpha) << c.what;
        }
        scene->Destroy(o);
        // The end of the frame completes the destruction, so the old window is gone before the
        // next case makes its own.
        scene->EndOfFrame();
    }
    // Destroyed during a fade: the close never ends.
    engine::SceneObject& o = scene->CreateObject("window");
    o.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = o.AddComponent<CanvasGroupFadeAnimation>();
    bool ended = false;
    fade.OnClose([&] { ended = true; });
    // One frame lets the fade get under way. The two seconds run after the destruction give a
    // leftover callback time to show itself.
    Frame();
    scene->Destroy(o);
    scene->EndOfFrame();
    Seconds(2);
    EXPECT_FALSE(ended);
}

TEST_F(WindowControlsTest, AnAnimatorCloseEndsOnceWhateverTheAnimatorDoes)
{
    engine::SceneObject& o = scene->CreateObject("window");
    o.SetActive(false);
    auto& animator = o.AddComponent<engine::Animator>();
    auto& animation = o.AddComponent<WindowAnimatorAnimation>();
    animation.Tag = "Hide";
    animation.Key = "Close";
    o.SetActive(true);
    engine::AnimatorState hide, idle;
    hide.Tag = "Hide";
    idle.Tag = "Idle";
    int ends = 0;
    animation.OnClose([&] { ++ends; });
    // The idle state carries a tag other than the one in Tag, so leaving it must not end the
    // close.
    animation.OnAnimatorExitState(animator, {0, &idle});
    EXPECT_EQ(ends, 0);
    animation.OnAnimatorExitState(animator, {1, &hide});
    animation.OnAnimatorExitState(animator, {1, &hide});
    EXPECT_EQ(ends, 1) << "a hide state left twice ends one close";
    // No close is pending any more, so a further exit notice must be ignored. The next OnClose
    // then has to work as the first one did.
    animator.OnStateExit.Raise({1, &hide});
    EXPECT_EQ(ends, 1);
    animation.OnClose([&] { ++ends; });
    // The event is raised on the animator itself this time, so the component must have subscribed
    // to it without help from the test.
    animator.OnStateExit.Raise({1, &hide});
    EXPECT_EQ(ends, 2) << "the animator's own exit notices end a close";

    engine::SceneObject& bare = scene->CreateObject("bare");
    // No animator can report an exit here, so waiting for one would keep the window open for good.
    auto& without = bare.AddComponent<WindowAnimatorAnimation>();
    without.OnClose([&] { ++ends; });
    EXPECT_EQ(ends, 3) << "without an animator the close ends at once";
}

TEST_F(WindowControlsTest, TheCameraKeepsA16To9ViewportAndSkipsAScreenOfZeroSize)
{
    engine::SceneObject& o = scene->CreateObject("Camera");
    auto& camera = o.AddComponent<engine::Camera>();
    auto& aspect = o.AddComponent<CameraAspectResolution>();
    scene->Update();
    // The rows share one camera and run in this order. 1440x1080 is too tall for 16:9, so the
    // height is (4/3)/(16/9) = 0.75, with (1 - 0.75)/2 = 0.125 left above and below. 2520x1080 is
    // too wide and uses (16/9)/(2520/1080) = 0.7619 of the width, with 0.119 on either side. The
    // two rows with a zero expect the full viewport that 1920x1080 left behind.
    struct Case {
        int width, height;
        engine::Rect viewport;
    } cases[] = {
        {1440, 1080, {0, 0.125f, 1, 0.75f}},
        {2520, 1080, {0.11905f, 0, 0.76190f, 1}},
        {1920, 1080, {0, 0, 1, 1}},
        {0, 1080, {0, 0, 1, 1}},   // minimised: the last fit stays
        {2520, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        aspect.Fit(c.width, c.height);
        const engine::Rect v = camera.ViewportRect();
        // The expected fractions are rounded to five places, hence the tolerance.
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.width, c.viewport.width, 1e-4f);
        EXPECT_NEAR(v.height, c.viewport.height, 1e-4f);
    }
    // The last row passed a width of 2520 with a height of zero, and that width must not be
    // remembered.
    EXPECT_EQ(aspect.ScreenSizeX, 1920) << "a screen of zero size is not taken as handled";
}

TEST_F(WindowControlsTest, SmallControlsOpenLaterRemoveTheQuitButtonAndCutTheHeroOff)
{
    Manager("A");
    auto& timer = Control<OpenWindowPerTimer>("A", "timer");
    timer.Window = &Asset("B");
    timer.SecondsBeforeOpen = 0.5f;
    timer.Owner().SetActive(true);
    // 0.3 s is short of the delay of 0.5 s, and the second 0.3 s goes past it.
    Seconds(0.3);
    EXPECT_EQ(History(), std::vector<std::string>{"A"});
    Seconds(0.3);
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"}));
    auto& late = Control<OpenWindowPerTimer>("B", "late");
    late.Window = &Asset("C");
    late.SecondsBeforeOpen = 0.5f;
    late.Owner().SetActive(true);
    // The object is shown and hidden again before a frame has run, so the timer's moment comes
    // while it is inactive.
    late.Owner().SetActive(false);
    Seconds(0.6);
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"})) << "not shown any more when the time came";

    // The two buttons are set up alike, one with the QuitWindow asset and one with C, so the
    // second shows that an ordinary button is left in place.
    auto& quit = Control<OpenWindowButton>("A", "quit");
    quit.Owner().AddComponent<engine::ui::Button>();
    quit.windowAsset = &Asset("QuitWindow");
    auto& other = Control<OpenWindowButton>("A", "other");
    other.Owner().AddComponent<engine::ui::Button>();
    other.windowAsset = &Asset("C");
    quit.Owner().SetActive(true);
    other.Owner().SetActive(true);
    // Objects are removed at the end of a frame, so one is run before the children are looked up.
    Frame();
    EXPECT_EQ(W("A")->Owner().FindChild("quit"), nullptr) << "the quit button removes itself";
    EXPECT_NE(W("A")->Owner().FindChild("other"), nullptr);

    // Records the calls in order and marks a call made with a pointer other than owner, so the
    // subscription taken away and the one given back must belong to the same component.
    struct Hero final : IPlayerMovementSubscription {
        std::vector<std::string> calls;
        void Subscribe(const void* o) override { calls.push_back(o == owner ? "subscribe" : "subscribe someone"); }
        void Unsubscribe(const void* o) override { calls.push_back(o == owner ? "unsubscribe" : "unsubscribe someone"); }
        const void* owner = nullptr;
    } hero;
    engine::SceneObject& o = scene->CreateObject("window");
    o.SetActive(false);
    auto& cut = o.AddComponent<PlayerSubscribeState>();
    cut.Inject(&hero);
    // The owner has to be known before the object is activated, because showing it already makes
    // the first call.
    hero.owner = &cut;
    o.SetActive(true);
    o.SetActive(false);
    EXPECT_EQ(hero.calls, (std::vector<std::string>{"unsubscribe", "subscribe"}));
}

} // namespace
} // namespace durnhold::windowtest

namespace durnhold::windowtest {
namespace {

TEST_F(WindowControlsTest, StartClosesAWindowThatCloseOnStartBelongsToEvenWithoutTheFocus)
{
    FakeNavigation navigation;
    Manager("A");
    M::SetWindow("B", false);
    auto& close = Control<CloseWindowByClickStart>("B");
    close.Inject(&navigation);
    close.Owner().SetActive(true);
    // B stays shown under C, so the control on it stays enabled and still hears the start event.
    M::SetWindow("C", false);
    // With the focus on B the test would prove nothing about closing without it.
    ASSERT_FALSE(W("B")->IsFocus);
    navigation.start.Raise();
    Frame();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Windows(), "A+ B- C+*");
    navigation.start.Raise(); // unsubscribed while its window is hidden
    Frame();
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "C"}));
}

} // namespace
} // namespace durnhold::windowtest
