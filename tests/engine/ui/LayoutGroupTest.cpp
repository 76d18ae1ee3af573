/*
 * Builds small trees of rectangles with layout groups or fitters on them, runs one layout pass and
 * compares the resulting rectangles with values worked out by hand. Rectangles are given by their
 * bottom-left corner with y pointing up, so the first child of a column has the largest y. The
 * pictures get their preferred size from their sprite's pixel size, which is what the groups share
 * out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using engine::Rect;

// The tolerance of 0.01 lets the expected values be written with two decimals, such as 353.33 for
// a third.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

// A 400 x 600 column at (0, 0) with padding left 10, right 20, top 30, bottom 40 and spacing 5, holding three
// pictures whose sprites ask for 50 x 100, 60 x 50 and 70 x 20.
struct Column {
    Column()
    {
        group = &s.Rect("column", 0, 0, 400, 600).Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
        group->padding = {10, 20, 30, 40};
        group->Spacing = 5;
        const engine::Vec2Int sizes[] = {{50, 100}, {60, 50}, {70, 20}};
        for (int i = 0; i < 3; ++i) {
            sprites[i].PixelSize = sizes[i];
            // The 10 x 10 given here is replaced by the group, except for a width it does not
            // control; the fourth case of the first test relies on that 10.
            auto& image = s.Picture("item" + std::to_string(i), 0, 0, 10, 10, {1, 1, 1, 1}, &group->Owner());
            image.SetSprite(&sprites[i]);
            items.push_back(image.Owner().GetComponent<engine::ui::RectTransform>());
        }
    }
    uitest::UiScene s;
    engine::ui::VerticalLayoutGroup* group = nullptr;
    // The images are handed the addresses of these, so they live in the struct and not in the
    // constructor.
    engine::Sprite sprites[3];
    std::vector<engine::ui::RectTransform*> items;
};

TEST(VerticalLayoutGroup, PlacesChildrenTopToBottomInsideItsPaddingWithSpacing)
{
    // With the upper left alignment the bottoms are 570 - 100 = 470, 470 - 5 - 50 = 415 and 415 -
    // 5 - 20 = 390. Centred, the block starts (530 - 180) / 2 = 175 above the padding, so the last
    // item is at 40 + 175 = 215, and the first is at x 10 + (370 - 50) / 2 = 170.
    struct Case {
        const char* what;
        engine::ui::Alignment alignment;
        bool expandWidth, expandHeight, controlWidth;
        Rect expected[3];
    } cases[] = {
        // Full inner width (370), preferred heights, from the top edge less the padding (570) down.
        {"upper left, widths expanded", engine::ui::Alignment::UpperLeft, true, false, true,
         {{10, 470, 370, 100}, {10, 415, 370, 50}, {10, 390, 370, 20}}},
        // Preferred widths centred in the 370, the 180 of the column centred in the 530 of inner height.
        {"middle centre, preferred sizes", engine::ui::Alignment::MiddleCenter, false, false, true,
         {{170, 295, 50, 100}, {165, 240, 60, 50}, {160, 215, 70, 20}}},
        // The 350 left over shared out: each child is 116.67 taller than it asks.
        {"heights expanded", engine::ui::Alignment::UpperLeft, false, true, true,
         {{10, 353.33f, 50, 216.67f}, {10, 181.67f, 60, 166.67f}, {10, 40, 70, 136.67f}}},
        // Widths left to the children (10 each), placed by the alignment.
        {"widths not controlled", engine::ui::Alignment::UpperRight, false, false, false,
         {{370, 470, 10, 100}, {370, 415, 10, 50}, {370, 390, 10, 20}}},
    };
    for (const Case& c : cases) {
        // A fresh column for each case, so no rectangle or flag of the previous one carries over.
        Column col;
        col.group->ChildAlignment = c.alignment;
        col.group->ChildForceExpandWidth = c.expandWidth;
        col.group->ChildForceExpandHeight = c.expandHeight;
        col.group->ChildControlWidth = c.controlWidth;
        col.s.Layout();
        for (int i = 0; i < 3; ++i)
            ExpectRect(col.items[static_cast<size_t>(i)]->GetRect(), c.expected[i], std::string(c.what) + " item " + std::to_string(i));
    }
}

TEST(VerticalLayoutGroup, InactiveChildrenTakeNoRoomAndAFitterSizesTheColumnToItsChildren)
{
    Column col;
    col.group->ChildForceExpandHeight = false;
    // Leaves out the item's 50 and also one spacing of 5, so the two left are treated as
    // neighbours.
    col.items[1]->Owner().SetActive(false);
    auto& fitter = col.group->Owner().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.VerticalFit = engine::ui::FitMode::PreferredSize;
    col.s.Layout();
    // 30 + 100 + 5 + 20 + 40: the column shrinks around its bottom-left pivot.
    ExpectRect(col.group->Owner().GetComponent<engine::ui::RectTransform>()->GetRect(), {0, 0, 400, 195}, "column");
    // It rests on the bottom padding of 40, and its width still fills the inner 370.
    ExpectRect(col.items[2]->GetRect(), {10, 40, 370, 20}, "last item");
}

TEST(HorizontalLayoutGroup, ShrinksChildrenTowardTheirMinimumWhenTheRowIsShort)
{
    uitest::UiScene s;
    auto& row = s.Rect("row", 0, 0, 100, 50).Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    // With expanding off, the widths come from the preferred sizes alone.
    row.ChildForceExpandWidth = false;
    engine::Sprite sprite;
    sprite.PixelSize = {80, 40};
    std::vector<engine::ui::RectTransform*> items;
    for (int i = 0; i < 2; ++i) {
        auto& image = s.Picture("i", 0, 0, 10, 10, {1, 1, 1, 1}, &row.Owner());
        image.SetSprite(&sprite);
        items.push_back(image.Owner().GetComponent<engine::ui::RectTransform>());
    }
    s.Layout();
    // Images have no minimum: 160 asked for, 100 there, each gets its share of the preferred sizes.
    ExpectRect(items[0]->GetRect(), {0, 0, 50, 50}, "first");
    // Equal wishes of 80 give equal shares of 50, without spacing between them. The height is
    // stretched to the row's 50.
    ExpectRect(items[1]->GetRect(), {50, 0, 50, 50}, "second");
}

// The ratio is 4. From the width of 200 the height becomes 50, from the height of 100 the width
// becomes 400, both around the pivot at (200, 150). Inside the 1920 x 1080 parent the width
// limits: 1920 / 4 = 480, centred at y 300. Around it the height does: 1080 * 4 = 4320, starting
// at (1920 - 4320) / 2 = -1200.
TEST(AspectRatioFitter, KeepsTheRatioFromEitherSideOrInsideOrAroundTheParent)
{
    struct Case {
        engine::ui::AspectMode mode;
        Rect expected;
    } cases[] = {
        {engine::ui::AspectMode::WidthControlsHeight, {100, 125, 200, 50}},
        {engine::ui::AspectMode::HeightControlsWidth, {0, 100, 400, 100}},
        {engine::ui::AspectMode::FitInParent, {0, 300, 1920, 480}},
        {engine::ui::AspectMode::EnvelopeParent, {-1200, 0, 4320, 1080}},
    };
    for (const Case& c : cases) {
        uitest::UiScene s;
        auto& r = s.Rect("r", 100, 100, 200, 100);
        r.Pivot = {0.5f, 0.5f};
        // With the pivot in the middle, this keeps the rectangle where it was: 100 + 200 / 2 and
        // 100 + 100 / 2.
        r.AnchoredPosition = {200, 150};
        auto& fitter = r.Owner().AddComponent<engine::ui::AspectRatioFitter>();
        fitter.Mode = c.mode;
        fitter.AspectRatio = 4.0f;
        s.Layout();
        ExpectRect(r.GetRect(), c.expected, std::to_string(static_cast<int>(c.mode)));
    }
}

} // namespace
