/*
 * Feeds simulated mouse and touch input into a small UI scene and checks which objects hear which
 * pointer events, and in what order. A typical test makes buttons or pictures, attaches click
 * counters or recorders, lays the scene out once so there are placed rectangles to hit, then
 * queues input and steps frames. Recorders on several objects share one list, so a single
 * comparison covers both the order across objects and the absence of extra events. Two tests go
 * below that path: one calls the event system's touch entry to read its answer, the other raycasts
 * on the UI system itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Writes every pointer event it hears, with its object's name, into a shared list.
class Recorder final : public engine::Component,
                       public engine::ui::IPointerEnterHandler,
                       public engine::ui::IPointerExitHandler,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IPointerClickHandler {
public:
    // The list is held by reference, so it has to be alive whenever an event is delivered to the
    // object.
    explicit Recorder(std::vector<std::string>& log) : m_Log(log) {}
    void OnPointerEnter(const engine::ui::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(const engine::ui::PointerEventData&) override { Write("down"); }
    void OnPointerUp(const engine::ui::PointerEventData&) override { Write("up"); }
    // Only the click tells touch from mouse; the other events read the same for both.
    void OnPointerClick(const engine::ui::PointerEventData& e) override { Write(e.isTouch ? "click by touch" : "click"); }

private:
    // The name is that of the object the recorder sits on, so a parent and its child hearing the
    // same pointer write different lines.
    void Write(const char* what) { m_Log.push_back(Owner().Name() + " " + what); }
    std::vector<std::string>& m_Log;
};

TEST(PointerEvents, AClickReachesOnlyTheTopMostTarget)
{
    // Two buttons overlap at (150, 150); the second one made is drawn on top.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and get all they change through
        // the parameters.
        void (*setup)(uitest::UiScene&, engine::ui::Button& below, engine::ui::Button& above);
        engine::Vec2 at;
        // Clicks expected from one press. The loop presses once by mouse and once by touch, so it
        // compares against twice these numbers.
        int belowClicks, aboveClicks;
    } cases[] = {
        {"the one on top takes it", [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button&) {}, {150, 150}, 0, 1},
        {"outside the top one, the lower one", [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button&) {}, {50, 50}, 1, 0},
        {"a non-interactable group on top blocks it",
         [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button& above) { above.Owner().AddComponent<engine::ui::CanvasGroup>().Interactable = false; }, {150, 150}, 0, 0},
        {"a disabled button on top blocks it too", [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button& above) { above.SetInteractable(false); }, {150, 150}, 0, 0},
        {"a group that does not block raycasts lets it through",
         [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button& above) { above.Owner().AddComponent<engine::ui::CanvasGroup>().BlocksRaycasts = false; }, {150, 150}, 1, 0},
        {"a graphic that is no raycast target lets it through",
         [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button& above) { above.Owner().GetComponent<engine::ui::Image>()->RaycastTarget = false; }, {150, 150}, 1, 0},
        {"an inactive button is not there", [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button& above) { above.Owner().SetActive(false); }, {150, 150}, 1, 0},
        {"a canvas of a higher sorting order is on top whatever the making order",
         [](uitest::UiScene& s, engine::ui::Button& below, engine::ui::Button&) {
             // The older button moves to a canvas of order 5 while the newer one stays on the
             // fixture's canvas. If making order still decided, the newer one would take the click
             // at (150, 150).
             engine::SceneObject& root = s.scene.CreateObject("Front");
             root.AddComponent<engine::ui::Canvas>().SortingOrder = 5;
             below.Owner().SetParent(&root, false);
         },
         {150, 150}, 1, 0},
        {"nothing is hit far away", [](uitest::UiScene&, engine::ui::Button&, engine::ui::Button&) {}, {900, 900}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so a group, flag or parent changed by one setup cannot reach
        // the next.
        uitest::UiScene s;
        // This button covers 0 to 200 on both axes and the next one 100 to 300: (150, 150) lies in
        // both, (50, 50) in this one only and (900, 900) in neither.
        engine::ui::Button& below = s.Pressable("below", 0, 0, 200, 200);
        engine::ui::Button& above = s.Pressable("above", 100, 100, 200, 200);
        int belowClicks = 0, aboveClicks = 0;
        below.OnClick.Add([&] { ++belowClicks; });
        above.OnClick.Add([&] { ++aboveClicks; });
        // The setup runs before the layout, so the first pointer event already meets the changed
        // hierarchy.
        c.setup(s, below, above);
        s.Layout();
        s.Click(c.at);
        s.Tap(c.at);
        EXPECT_EQ(belowClicks, 2 * c.belowClicks) << c.what << " (mouse and touch)";
        EXPECT_EQ(aboveClicks, 2 * c.aboveClicks) << c.what << " (mouse and touch)";
    }
}

TEST(PointerEvents, EnterAndExitFollowTheHierarchyAndAClickNeedsDownAndUpOnTheSameTarget)
{
    uitest::UiScene s;
    std::vector<std::string> log;
    engine::ui::Button& panel = s.Pressable("panel", 0, 0, 400, 200);
    panel.Owner().AddComponent<Recorder>(log);
    // The icon is a child of the panel and covers 10 to 60 on both axes, so (30, 30) is over both
    // objects and (200, 100) over the panel alone.
    auto& icon = s.Picture("icon", 10, 10, 50, 50, {1, 1, 1, 1}, &panel.Owner());
    icon.Owner().AddComponent<Recorder>(log);
    auto& other = s.Picture("other", 600, 0, 100, 100);
    other.Owner().AddComponent<Recorder>(log);
    s.Layout();

    s.MoveMouse({200, 100});  // onto the panel
    s.MoveMouse({30, 30});    // onto its child: the panel is not left
    s.MoveMouse({200, 100});  // back: only the child is left
    s.MoveMouse({900, 900});  // off everything
    EXPECT_EQ(log, (std::vector<std::string>{"panel enter", "icon enter", "icon exit", "panel exit"}));
    // The mouse is now off everything, so the next move enters the panel and the icon afresh.
    log.clear();

    // Down on the child: the down goes to the nearest object with a down handler (the child's own recorder).
    s.MoveMouse({30, 30});
    // The first component carries the button state: 1 is pressed, 0 is released.
    s.input.QueueValue(s.mouse, engine::input::MouseControl::LeftButton, {1, 0});
    s.Frame();
    s.MoveMouse({650, 50}); // up over another object: no click
    s.input.QueueValue(s.mouse, engine::input::MouseControl::LeftButton, {0, 0});
    s.Frame();
    // The up goes to the object that took the down, although the pointer is over another one by
    // then. Neither object gets a click, since press and release were on different targets.
    EXPECT_EQ(log, (std::vector<std::string>{"panel enter", "icon enter", "icon down", "icon exit", "panel exit", "other enter",
                                             "icon up"}));
    log.clear();

    // The touch ends on the object it began on, so a click follows the up. The exit comes last,
    // because a lifted finger no longer hovers anything.
    s.Tap({650, 50}, 3);
    // The finger is a pointer of its own: the mouse resting on the same object keeps hovering it.
    EXPECT_EQ(log, (std::vector<std::string>{"other enter", "other down", "other up", "other click by touch", "other exit"}));
}

TEST(PointerEvents, AFingerOffTheInterfaceIsLeftToOtherControlsAndTheMouseStandInFingerIsIgnored)
{
    uitest::UiScene s;
    engine::ui::Button& b = s.Pressable("b", 0, 0, 100, 100);
    int clicks = 0;
    b.OnClick.Add([&] { ++clicks; });
    s.Layout();
    // The button ends at 100, so this finger touches nothing and the call answers false: the touch
    // was not taken by the interface.
    EXPECT_FALSE(s.events.OnTouch(engine::input::TouchPhase::Began, 1, {500, 500}));
    // A different finger id keeps this press apart from the one refused above.
    EXPECT_TRUE(s.events.OnTouch(engine::input::TouchPhase::Began, 2, {50, 50}));
    EXPECT_TRUE(s.events.OnTouch(engine::input::TouchPhase::Ended, 2, {50, 50}));
    s.events.Process();
    EXPECT_EQ(clicks, 1);
    // The same point was accepted for finger 2, so the refusal comes from the finger's id and not
    // from its place.
    EXPECT_FALSE(s.events.OnTouch(engine::input::TouchPhase::Began, engine::input::SdlInputDevices::MouseStandInFinger(), {50, 50}));
}

TEST(PointerEvents, AFailingHandlerIsReportedAndTheOthersStillHear)
{
    // The capture has to be in place before the click for the report to land in it.
    engine::ScopedCapture log;
    uitest::UiScene s;
    engine::ui::Button& b = s.Pressable("b", 0, 0, 100, 100);
    b.OnClick.Add(std::function<void()>([] { throw std::runtime_error("broken"); }));
    std::vector<std::string> seen;
    // The recorder sits on the same object as the throwing button, so both are due the same click.
    b.Owner().AddComponent<Recorder>(seen);
    s.Layout();
    s.Click({50, 50});
    // One click gives exactly one report, with the object's name and the exception's text.
    EXPECT_EQ(log->CountContaining("A pointer handler of \"b\" failed: broken"), 1u);
    // The recorder hears enter, down and up as well; a click as the last entry shows the exception
    // did not cut the delivery short.
    EXPECT_EQ(seen.back(), "b click");
}

} // namespace

// A canvas destroyed after the last layout (its scene unloaded in the frame's end) is passed over by the next
// pointer walk and draw, which still hold the order that layout made.
TEST(PointerEvents, ACanvasDestroyedSinceTheLastLayoutIsPassedOver)
{
    uitest::UiScene s;
    s.Picture("Below", 0, 0, 300, 300);
    // A scene of its own, so that it can be destroyed while the fixture's scene lives on.
    auto other = std::make_unique<engine::Scene>("Other", 1);
    engine::SceneObject& root = other->CreateObject("Canvas");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    // Order 10 puts this canvas in front of the fixture's, so it has a place in the order the
    // layout makes.
    canvas.SortingOrder = 10;
    root.AddComponent<engine::ui::RectTransform>();
    s.Layout();
    // No layout may come between this and the raycast: a new one would rebuild the order without
    // the dead canvas and the test would prove nothing.
    other.reset();
    const engine::ui::Graphic* hit = s.ui.Raycast({150, 150});
    // An assertion that ends the test, since the next line reads through the pointer.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Owner().Name(), "Below");
}
