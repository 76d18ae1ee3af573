// Layout components swapped while the game runs, a graphic's raycast padding, a slider pressed along its track
// and a label sizing its text to its rectangle.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(RuntimeLayout, AGroupSwappedAtRunTimeArrangesTheChildrenFromTheNextLayoutOn)
{
    uitest::UiScene s;
    engine::SceneObject& bar = s.Rect("bar", 0, 0, 400, 400).Owner();
    // The group leaves the widths alone, so the children stay 50 wide.
    bar.AddComponent<engine::ui::VerticalLayoutGroup>().ChildControlWidth = false;
    auto& a = s.Rect("a", 0, 0, 50, 50, &bar);
    auto& b = s.Rect("b", 0, 0, 50, 50, &bar);
    s.Layout();
    EXPECT_EQ(a.GetRect().x, b.GetRect().x) << "a column";
    EXPECT_NE(a.GetRect().y, b.GetRect().y);

    // The destruction is deferred: the old group stays on the object until EndOfFrame, so for one
    // layout both groups are present and the new one has to win.
    s.scene.Destroy(*bar.GetComponent<engine::ui::VerticalLayoutGroup>());
    auto& row = bar.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.ChildControlWidth = row.ChildControlHeight = false;
    // Without forced expansion the step from one child to the next is just width plus spacing, 50
    // + 50 = 100, however much of the bar's 400 units is left over.
    row.ChildForceExpandWidth = false;
    row.Spacing = 50;
    s.Layout();
    EXPECT_EQ(a.GetRect().y, b.GetRect().y) << "a row at once, though the column goes only at the end of the frame";
    EXPECT_NEAR(b.GetRect().x - a.GetRect().x, 100.0f, 0.01f);
    s.scene.EndOfFrame();
    s.Layout();
    EXPECT_EQ(bar.GetComponent<engine::ui::VerticalLayoutGroup>(), nullptr);
    // The same step as before, so the removal of the old group does not shift the row.
    EXPECT_NEAR(b.GetRect().x - a.GetRect().x, 100.0f, 0.01f);
}

TEST(RuntimeLayout, ANegativeRaycastPaddingWidensTheAreaAPointerHitsAndAPositiveOneNarrowsIt)
{
    struct Case {
        // The button spans 110 to 210. A padding of -10 widens that to 100 to 220, so 105 hits and
        // 95 misses. A padding of 10 narrows it to 120 to 200, so 115 and 205 miss. The y of 150
        // is inside in each case.
        float padding;
        engine::Vec2 at;
        int clicks;
    } cases[] = {
        {0, {105, 150}, 0},
        {-10, {105, 150}, 1},
        {-10, {95, 150}, 0},
        {10, {115, 150}, 0},
        {10, {205, 150}, 0},
        {10, {150, 150}, 1},
    };
    for (const Case& c : cases) {
        uitest::UiScene s;
        engine::ui::Button& button = s.Pressable("b", 110, 110, 100, 100);
        // The same padding on all four sides, so the cases do not depend on the order of the
        // sides.
        button.Owner().GetComponent<engine::ui::Image>()->RaycastPadding = {c.padding, c.padding, c.padding, c.padding};
        int clicks = 0;
        button.OnClick.Add([&] { ++clicks; });
        s.Layout();
        s.Click(c.at);
        EXPECT_EQ(clicks, c.clicks) << "padding " << c.padding << " at " << c.at.x;
    }
}

} // namespace

namespace {

TEST(SliderPress, APressMovesTheValueToThatPointAndTheFillAndHandleFollow)
{
    uitest::UiScene s;
    engine::ui::Image& track = s.Picture("slider", 100, 100, 200, 20);
    auto& slider = track.Owner().AddComponent<engine::ui::Slider>();
    // The range does not start at zero, so the value and the fraction along the track differ: a
    // quarter along is 0.001 + 0.25 * 0.999 = 0.25075, while the anchors below get 0.25.
    slider.SetRange(0.001f, 1.0f);
    slider.SetValue(1.0f);
    // The parts are given by name, so they can be made later, but the objects below must carry
    // exactly these names.
    slider.FillRect = "Fill";
    slider.HandleRect = "Handle";
    auto& fill = s.Rect("Fill", 0, 0, 0, 0, &track.Owner());
    fill.AnchorMin = {0, 0};
    fill.AnchorMax = {1, 1};
    auto& handle = s.Rect("Handle", 0, 0, 8, 8, &track.Owner());
    // Outside the slider's range, so a callback that never ran would show.
    float reported = -1.0f;
    slider.OnValueChanged.Add([&](float v) { reported = v; });
    s.Layout();
    // The track runs from 100 to 300, so x = 150 is 50 / 200 of the way.
    s.Click({150, 110}); // a quarter along
    EXPECT_NEAR(slider.Value(), 0.001f + 0.25f * 0.999f, 1e-4f);
    EXPECT_FLOAT_EQ(reported, slider.Value());
    // Clicking steps input, events and layout but not the scene, so the scene is updated here
    // before the anchors are read.
    s.scene.Update();
    EXPECT_NEAR(fill.AnchorMax.x, 0.25f, 1e-4f);
    // Both handle anchors move to the same point, which keeps the handle 8 units wide.
    EXPECT_NEAR(handle.AnchorMin.x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle.AnchorMax.x, 0.25f, 1e-4f);
    slider.SetInteractable(false);
    // This point is 0.95 along the track, so a press that got through would change the value
    // clearly.
    s.Click({290, 110});
    EXPECT_NEAR(slider.Value(), 0.001f + 0.25f * 0.999f, 1e-4f) << "not while it is not interactable";
}

} // namespace

namespace {

TEST(RaycastEdge, AGraphicWithNoAreaYetTakesNoPointerAtTheCorner)
{
    uitest::UiScene s;
    engine::ui::Button& placed = s.Pressable("placed", 0, 0, 50, 50);
    // Made last and so drawn on top, with zero size at the very corner the other button starts
    // from.
    engine::ui::Button& empty = s.Pressable("empty", 0, 0, 0, 0);
    int placedClicks = 0, emptyClicks = 0;
    placed.OnClick.Add([&] { ++placedClicks; });
    empty.OnClick.Add([&] { ++emptyClicks; });
    s.Layout();
    // The point lies exactly on the edge of both; a test that only compared edges inclusively
    // would give the click to the empty one.
    s.Click({0, 0});
    EXPECT_EQ(emptyClicks, 0);
    EXPECT_EQ(placedClicks, 1) << "the one below it with an area takes it";
}

} // namespace

namespace {

TEST(LabelAutoSize, TheLargestWholeSizeThatFitsBetweenTheBoundsIsUsed)
{
    struct Case {
        const char* text;
        float width, height;
        float min, max;
        bool fitsAtMax; // else smaller than max
        // Even the smallest size is too big for the box; the label then stays at the minimum
        // instead of shrinking further.
        bool atMin;
    } cases[] = {
        {"12", 300, 60, 12, 18, true, false},
        {"1234567890 1234567890", 120, 30, 12, 18, false, false},
        {"A very long line of text that cannot fit this box at all", 40, 10, 12, 18, false, true},
    };
    for (const Case& c : cases) {
        uitest::UiScene s;
        engine::ui::Label& label = s.Text("t", c.text, 0, 0, c.width, c.height);
        // On a single line the width limits the size too, not just the height.
        label.Wrap = false;
        // Above every maximum in the table, so a result within the bounds cannot be this size left
        // unchanged.
        label.FontSize = 40;
        label.AutoSize = true;
        label.FontSizeMin = c.min;
        label.FontSizeMax = c.max;
        s.Layout();
        const float size = label.LaidOutFontSize();
        EXPECT_EQ(size, std::floor(size)) << c.text;
        EXPECT_GE(size, c.min) << c.text;
        EXPECT_LE(size, c.max) << c.text;
        // The middle case is only held between the bounds, since its exact size depends on the
        // font's measures.
        if (c.fitsAtMax)
            EXPECT_FLOAT_EQ(size, c.max) << c.text;
        else
            EXPECT_LT(size, c.max) << c.text;
        if (c.atMin) {
            EXPECT_FLOAT_EQ(size, c.min) << c.text;
        }
    }
}

} // namespace
