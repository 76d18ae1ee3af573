// The small HUD and screen widgets: fades and scalers end on their end value, the lore slideshow's timing,
// the page flipper, the letter pulse by code point, the version label and the panel hider.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/screens/animation/AlphaGroupAnimation.h"
#include "game/screens/animation/SpeedScaler.h"
#include "game/screens/animation/TextLetterUpperAnimation.h"
#include "game/screens/hud/LoreSlider.h"
#include "game/screens/hud/PagesUI.h"
#include "game/screens/hud/WindowElementHiderUI.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/screens/ScreensFixture.h"

namespace durnhold::screenstest {
namespace {

using WidgetsTest = ScreensTest;

// Runs the same fade and scaling at a moderate and at a very high speed. The final values must
// match exactly, so a step that would carry alpha beyond 0.8 has to stop on it.
TEST_F(WidgetsTest, FadesAndScalersEndOnTheirEndValueHoweverFastTheyRun)
{
    for (float speed : {2.0f, 100.0f}) {
        SCOPED_TRACE(speed);
        engine::SceneObject& o = Object("Fade");
        // The object stays off while its components are added and filled in, because enabling it
        // starts the fade from StartValue.
        o.SetActive(false);
        auto& group = o.AddComponent<engine::ui::CanvasGroup>();
        auto& fade = o.AddComponent<AlphaGroupAnimation>();
        fade.StartValue = 0.0f;
        fade.EndValue = 0.8f;
        fade.Speed = speed;
        auto& scaler = o.AddComponent<SpeedScaler>();
        scaler.StartValue = {0.5f, 0.5f, 1.0f};
        scaler.EndValue = {2.0f, 3.0f, 1.0f};
        scaler.Speed = speed;
        o.SetActive(true);
        EXPECT_LT(group.Alpha, 0.8f);
        Frames(30);
        EXPECT_FLOAT_EQ(group.Alpha, 0.8f);
        Frames(1);
        EXPECT_FLOAT_EQ(o.LocalScale().x, 2.0f);
        EXPECT_FLOAT_EQ(o.LocalScale().y, 3.0f);
        // No frame runs between switching on and the check, so the reset to 0 has to happen in the
        // enabling itself and not in a later update.
        o.SetActive(false);
        o.SetActive(true);
        EXPECT_FLOAT_EQ(group.Alpha, 0.0f) << "every enabling restarts the fade";
        scene->Destroy(o);
        Frame();
    }
}

TEST_F(WidgetsTest, LoreGroupsAppearAtTheirTimesAndAKeyShowsTheNextAtOnce)
{
    // Builds a slider with one window and two groups and hands the parts back through the
    // reference parameters. The paths start at the slider's own object, hence "Slide/One". The
    // root is off until the windows are filled in, and the closing frame leaves the slideshow at
    // 0.1 s.
    auto build = [&](LoreSlider*& slider, engine::SceneObject*& first, engine::SceneObject*& second, engine::SceneObject*& window) {
        engine::SceneObject& root = Object("Lore");
        root.SetActive(false);
        window = &Object("Slide", &root);
        first = &Object("One", window);
        second = &Object("Two", window);
        slider = &root.AddComponent<LoreSlider>();
        LoreSlider::LoreWindow w;
        w.WindowObject.Path = "Slide";
        // The number is the time a group holds before the next one, not a delay before itself: the
        // first group shows at once although it also has 3.
        w.Groups.push_back({3.0f, {"Slide/One", {}}});
        w.Groups.push_back({3.0f, {"Slide/Two", {}}});
        slider->Windows.push_back(w);
        root.SetActive(true);
        Frame(0.1f);
    };
    LoreSlider* slider = nullptr;
    engine::SceneObject *first = nullptr, *second = nullptr, *window = nullptr;
    build(slider, first, second, window);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_TRUE(first->ActiveSelf()) << "at 0 s";
    EXPECT_FALSE(second->ActiveSelf());
    // Together with the frame in build this makes 2.9 s, just short of the second group. The four
    // frames after it reach 3.3 s, which leaves room for rounding in the 0.1 steps.
    Frames(28, 0.1f);
    EXPECT_FALSE(second->ActiveSelf()) << "not before 3 s";
    Frames(4, 0.1f);
    EXPECT_TRUE(second->ActiveSelf()) << "at 3 s";
    // Another 6 s is twice the last group's 3 s, so the window would be gone by now if time alone
    // could close it.
    Frames(60, 0.1f);
    EXPECT_TRUE(window->ActiveSelf()) << "after the last group it waits for a key";
    slider->AnyKeyPress();
    Frame(0.1f);
    EXPECT_FALSE(window->ActiveSelf());

    // A second, separate slideshow, again 0.1 s old. Its second group is still 2.9 s away, so only
    // the key press can bring it up.
    build(slider, first, second, window);
    slider->AnyKeyPress();
    Frame(0.1f);
    EXPECT_TRUE(second->ActiveSelf()) << "a press during the first group shows the second at once";
}

TEST_F(WidgetsTest, PagesSlideOnePageAtATimeAndHideThePageLeft)
{
    engine::SceneObject& root = Object("Pages");
    root.SetActive(false);
    auto& target = Rect("Target", 10.0f, &root);
    engine::SceneObject& p0 = Object("P0", &root);
    engine::SceneObject& p1 = Object("P1", &root);
    auto& next = Object("Next", &root).AddComponent<engine::ui::Button>();
    auto& previous = Object("Previous", &root).AddComponent<engine::ui::Button>();
    auto& pages = root.AddComponent<PagesUI>();
    pages.pages = {"P0", "P1"};
    pages.Target.Path = "Target";
    pages.NextButton.Path = "Next";
    pages.PreviousButton.Path = "Previous";
    pages.shift = 400.0f;
    pages.Speed = 2.0f;
    pages.MoveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    root.SetActive(true);
    Frame();
    EXPECT_TRUE(p0.ActiveSelf());
    EXPECT_FALSE(p1.ActiveSelf());

    // The first page is showing, so there is no page to go back to and no slide may start.
    pages.PreviousPage();
    EXPECT_FALSE(pages.IsMoving()) << "a press that changes no page does nothing";
    // Raises the button's own event instead of calling the pager, which also checks that the pager
    // listens to it.
    next.OnClick.Raise();
    EXPECT_TRUE(pages.IsMoving());
    EXPECT_TRUE(p1.ActiveSelf());
    next.OnClick.Raise();
    // The index already names the new page while the slide is still running; it changes with the
    // press, not on arrival.
    EXPECT_EQ(pages.currentPage, 1) << "ignored while sliding";
    Frames(40);
    EXPECT_FALSE(pages.IsMoving());
    // Page 1 rests at -1 * shift, that is -400. On this last page only the way back stays
    // interactable.
    EXPECT_FLOAT_EQ(target.AnchoredPosition.x, -400.0f);
    EXPECT_FALSE(p0.ActiveSelf()) << "the page left is hidden";
    EXPECT_FALSE(next.Interactable());
    EXPECT_TRUE(previous.Interactable());
}

TEST_F(WidgetsTest, TheLetterPulseWrapsWholeCodePoints)
{
    engine::SceneObject& o = Object("Title");
    o.SetActive(false);
    auto& label = o.AddComponent<engine::ui::Label>();
    // The é takes two bytes in UTF-8, so its index as a character and its offset in bytes part
    // ways after it: the space is character 2 but starts at byte 3.
    label.SetText("Aé b");
    label.FontSize = 36.0f;
    auto& pulse = o.AddComponent<TextLetterUpperAnimation>();
    pulse.ChangeSizeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    pulse.UpperLetterTextSize = 48.0f;
    o.SetActive(true);
    Frame();
    EXPECT_EQ(pulse.LetterCount(), 4u) << "four characters, five bytes";
    // The index counts code points. Wrapping by bytes would cut the é in two and leave invalid
    // text on both sides of the tag.
    EXPECT_EQ(pulse.Compose(1, 40.5f), "A<size=40.5>é</size> b");
    // A space is a letter like the others here, and a whole size is written without decimals.
    EXPECT_EQ(pulse.Compose(2, 48.0f), "Aé<size=48> </size>b");
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the tag.
    EXPECT_EQ(label.Text().rfind("<size=", 0), 0u) << "the first letter pulses first";
}

// The hider sits on the root and switches the child panel. The events carry a window id, so
// opening or closing "options" must change nothing, even while the talent window is open.
TEST_F(WidgetsTest, ThePanelHidesOnlyForTheTalentWindow)
{
    WindowAsset talents;
    talents.id = "talents";
    engine::SceneObject& root = Object("Hud");
    engine::SceneObject& panel = Object("Panel", &root);
    root.SetActive(false);
    auto& hider = root.AddComponent<WindowElementHiderUI>();
    hider.Panel.Path = "Panel";
    hider.TalentWindow = &talents;
    root.SetActive(true);
    WindowsAggregator::OnOpenWindow.Raise("options", false);
    EXPECT_TRUE(panel.ActiveSelf());
    WindowsAggregator::OnOpenWindow.Raise("talents", false);
    EXPECT_FALSE(panel.ActiveSelf());
    WindowsAggregator::OnCloseWindow.Raise("options");
    EXPECT_FALSE(panel.ActiveSelf());
    WindowsAggregator::OnCloseWindow.Raise("talents");
    EXPECT_TRUE(panel.ActiveSelf());
}

} // namespace
} // namespace durnhold::screenstest
