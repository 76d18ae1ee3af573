// Scrolling by pad: the scroll group's steady steps and carousel ends, the alternative stick's steady speed,
// the shift that brings a list item into view, and Start closing its window.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/gamepad/Extension_ScrollRect.h"
#include "game/ui/gamepad/GamepadSelectableGroup_ScrollRect.h"
#include "game/ui/gamepad/ScrollViewStickPosition.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ScrollRectangle.h"
#include "tests/game/ui/GamepadFixture.h"

namespace durnhold::gamepadtest {
namespace {

// A 400 x 200 viewport at the canvas's centre over a content 1000 high hanging from its top-left.
class GamepadScrollTest : public GamepadTest {
protected:
    // Builds Canvas, List, Viewport, Content and ten items, each below the one before it, with the
    // items side by side under Content. Of the 1000 units of content 200 show, which leaves 800 to
    // scroll.
    void SetUp() override
    {
        GamepadTest::SetUp();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::RectTransform>();
        view = &scene->CreateObject("List", canvas);
        view->AddComponent<engine::ui::RectTransform>().SizeDelta = {400, 200};
        engine::SceneObject& viewport = scene->CreateObject("Viewport", view);
        auto& vr = viewport.AddComponent<engine::ui::RectTransform>();
        // Anchors at opposite corners and no extra size make the viewport exactly as large as the
        // list, 400 x 200.
        vr.AnchorMin = {0, 0};
        vr.AnchorMax = {1, 1};
        vr.SizeDelta = {0, 0};
        engine::SceneObject& content = scene->CreateObject("Content", &viewport);
        auto& cr = content.AddComponent<engine::ui::RectTransform>();
        // With anchor and pivot both at the top-left, a y of 0 is the top of the list, and a
        // growing y lifts the content and shows what lies lower.
        cr.AnchorMin = cr.AnchorMax = cr.Pivot = {0, 1};
        cr.SizeDelta = {400, 1000};
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& item = scene->CreateObject("Item" + std::to_string(i), &content);
            auto& ir = item.AddComponent<engine::ui::RectTransform>();
            ir.AnchorMin = ir.AnchorMax = ir.Pivot = {0, 1};
            // Item i covers 100 * i to 100 * (i + 1) below the content's top: item 1 ends at 200,
            // the lower edge of the view, and item 4 covers 400 to 500.
            ir.AnchoredPosition = {0, -100.0f * static_cast<float>(i)};
            ir.SizeDelta = {400, 100};
            items[i] = &ir;
        }
        // Added last, when Viewport and Content already hang below it; nothing here assigns them
        // to it.
        scroll = &view->AddComponent<engine::ui::ScrollRect>();
        Layout();
    }
    // World corners are read only after a layout, so a test that moves the content calls this
    // again before it measures.
    void Layout() { ui.Layout(1920, 1080); }
    engine::ui::RectTransform& Content() { return *scroll->Content(); }

    engine::ui::UiSystem ui;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* view = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    // Plain pointers into the scene, valid only as long as the scene lives.
    engine::ui::RectTransform* items[10] = {};
};

TEST_F(GamepadScrollTest, TheScrollGroupStepsTenUnitsACallAtFiftyFramesASecondAlsoWhilePaused)
{
    // At time scale 0 a step taken from scaled time would be zero. The steps below still measure
    // 10 units, which at 0.02 seconds a frame is 500 units a second.
    engine::Time::SetTimeScale(0.0f);
    auto& g = Group<GamepadSelectableGroup_ScrollRect>("Scroller", [](GamepadSelectableGroup_ScrollRect& group) { group.scrolledRectable = "../List"; }, canvas);
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "at the top";
    // The content goes 0, 10, 20 and back to 10: a push of -0.3 moves it as far as one of -1, and
    // only the sign picks the direction.
    g.ChangeSelectedOrScroll({0.0f, -0.3f});
    EXPECT_FLOAT_EQ(Content().AnchoredPosition.y, 10.0f) << "down shows what lies below, at one speed for any push";
    g.ChangeSelectedOrScroll({0.0f, -1.0f});
    EXPECT_FLOAT_EQ(Content().AnchoredPosition.y, 20.0f);
    g.ChangeSelectedOrScroll({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(Content().AnchoredPosition.y, 10.0f);
    EXPECT_FALSE(g.Scroll({1.0f, 0.0f})) << "a sideways move is not a scroll";
}

TEST_F(GamepadScrollTest, ACarouselWrapsAtBothEndsAndAPlainListHolds)
{
    for (bool carousel : {true, false}) {
        auto& g = Group<GamepadSelectableGroup_ScrollRect>("Scroller", [carousel](GamepadSelectableGroup_ScrollRect& group) {
            group.scrolledRectable = "../List";
            group.IsCorousel = carousel;
        }, canvas);
        Frame();
        // The normalized position is 0 at the bottom and 1 at the top. One step down from 0 lands
        // on 1 in a carousel and stays at 0 in a plain list; the second half does the same from
        // the top.
        scroll->SetVerticalNormalizedPosition(0.0f);
        g.Scroll({0.0f, -1.0f});
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), carousel ? 1.0f : 0.0f) << "past the bottom, carousel " << carousel;
        scroll->SetVerticalNormalizedPosition(1.0f);
        g.Scroll({0.0f, 1.0f});
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), carousel ? 0.0f : 1.0f) << "past the top, carousel " << carousel;
        // Switched off so that the carousel group of the first pass is not active beside the plain
        // one of the second.
        g.Owner().SetActive(false);
    }
}

TEST_F(GamepadScrollTest, TheAlternativeStickScrollsAsFastAtHalfAPushAsAtAFullOne)
{
    for (float push : {0.5f, 1.0f}) {
        scroll->ScrollSensitivity = 2.0f;
        scroll->SetVerticalNormalizedPosition(1.0f);
        // The component gets its navigation source while the object is off, so that it is there
        // when the object is switched on.
        view->SetActive(false);
        auto& stick = view->AddComponent<ScrollViewStickPosition>();
        stick.Inject(&navigation);
        view->SetActive(true);
        engine::input::InputCallbackContext c;
        c.value.value = {0.0f, -push};
        c.value.isVector = true;
        // Raised once for both frames: the component has to remember the held stick and keep
        // scrolling without a new event.
        navigation.selectAlternative.Raise(c);
        Frame();
        Frame();
        // Two frames of 0.02 seconds at sensitivity 2 move the position by 0.08, so 0.92 is
        // expected for both pushes.
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 2 * 0.02f * 2.0f, 1e-5f) << push;
        // A zero vector is the release. The frame after it must leave the position at 0.92.
        c.value.value = {};
        navigation.selectAlternative.Raise(c);
        Frame();
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 2 * 0.02f * 2.0f, 1e-5f) << push << ": the release stops it";
        // Removed before the next pass adds its own, since two of them on one list could each add
        // a step.
        scene->Destroy(stick);
        Frame();
    }
}

TEST_F(GamepadScrollTest, ShiftsBringAnItemIntoViewAndAnItemInsideNeedsNone)
{
    engine::Vec2 at;
    // Item 1 ends exactly on the lower edge of the view, so touching the edge still counts as
    // inside. The out value is filled in even when the answer is false, with the content's present
    // position.
    EXPECT_FALSE(Extension_ScrollRect::IsShiftNeededToBeVisible(*scroll, *items[1], at));
    EXPECT_EQ(at, Content().Owner().Position()) << "inside: the content stays";
    ASSERT_TRUE(Extension_ScrollRect::IsShiftNeededToBeVisible(*scroll, *items[4], at));
    Extension_ScrollRect::PlaceContent(*scroll, at);
    // PlaceContent moves the content; the corners compared below are right only after a new
    // layout.
    Layout();
    engine::Vec2 v[4], k[4];
    scroll->Viewport()->GetWorldCorners(v);
    items[4]->GetWorldCorners(k);
    // Corner 0 is the lower left one and corner 1 the upper left one. The item was below the view,
    // so it is moved up just until the lower edges meet, not to the top of the view.
    EXPECT_FLOAT_EQ(k[0].y, v[0].y) << "the item's bottom sits on the viewport's bottom";
    // The content's own units: an item below the view is brought up to it.
    Content().AnchoredPosition = {0, 0};
    // The expected value uses the viewport's height 200, the item's y of -600 and its height 100:
    // -200 + 700 - 50 = 450. It is read from AnchoredPosition directly, so no layout is needed
    // first.
    Extension_ScrollRect::EnsureVisibility(*scroll, *items[6], 0.0f);
    EXPECT_FLOAT_EQ(Content().AnchoredPosition.y, -200.0f - (-600.0f - 100.0f) - 50.0f);
}

TEST_F(GamepadScrollTest, ListItemsHighlightedByThePadScrollIntoView)
{
    // The group's object is a child of Content, beside the items, which is why each item reaches
    // it through "../Items".
    Group("Items", [](GamepadSelectableGroup&) {}, &Content().Owner());
    for (engine::ui::RectTransform* item : items) {
        item->Owner().SetActive(false);
        item->Owner().AddComponent<GamepadSelectable_ScrollRectangle>().parentSelectableGroup = "../Items";
        item->Owner().SetActive(true);
    }
    Frame();
    Layout();
    auto* fifth = items[4]->Owner().GetComponent<GamepadSelectable_ScrollRectangle>();
    // Stops the test if the path did not lead to the group, before the pointer is used on the next
    // line.
    ASSERT_NE(fifth->SelectableGroup(), nullptr);
    // Selecting the item is all the test does: the scrolling has to come from the selectable
    // itself.
    fifth->SelectableGroup()->SetSelected(fifth, false);
    Layout();
    engine::Vec2 v[4], k[4];
    scroll->Viewport()->GetWorldCorners(v);
    items[4]->GetWorldCorners(k);
    // The item's lower edge may not lie under the view's, nor its upper edge over the view's. An
    // item of 100 fits a view of 200, so both can hold; the 1e-3 allows for float rounding.
    EXPECT_GE(k[0].y, v[0].y - 1e-3f);
    EXPECT_LE(k[1].y, v[1].y + 1e-3f);
}

} // namespace
} // namespace durnhold::gamepadtest
