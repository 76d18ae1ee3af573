/*
 * Checks the numbers the layout produces: where anchors, pivots and scales place a rectangle, how
 * a canvas derives its scale and pixel area, and when a placement is counted. Each test sets
 * fields on rectangles or the canvas, runs a layout or an immediate rebuild, and only then reads
 * the results back. Rectangles are compared in canvas units, which match screen pixels only while
 * the scale is 1 and the canvas starts at the screen's corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using engine::Rect;
using engine::Vec2;

// The tolerance absorbs float rounding, and the label tells which table row failed.
void ExpectRect(const Rect& got, const Rect& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST(RectTransform, AnchorsPinAndStretchOnAWideScreenAsOnTheReferenceOne)
{
    // Matching the height: both screens are 1080 canvas units high, the wider one 2400 wide.
    struct Case {
        const char* what;
        // The size is added to the span between the anchors. With both anchors at one point it is
        // the size itself; stretched over 1920 units, -40 gives a width of 1880.
        Vec2 anchorMin, anchorMax, pivot, position, size;
        // Expected x, y, width and height. For the right column at 1920 the pivot stands at 1920 -
        // 100 = 1820 and a quarter of the width 80 lies left of it, so x is 1800. The height is
        // 1080 - 100 = 980 centred on 540, so y is 50.
        Rect at1920, at2400;
    } cases[] = {
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010, 100, 50}, {2290, 1010, 100, 50}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}, {1100, 490, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1880, 1040}, {20, 20, 2360, 1040}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1920, 80}, {0, 0, 2400, 80}},
        {"right column, pivot off centre", {1, 0}, {1, 1}, {0.25f, 0.5f}, {-100, 0}, {80, -100}, {1800, 50, 80, 980}, {2280, 50, 80, 980}},
    };
    for (const Case& c : cases) {
        for (int width : {1920, 2400}) {
            uitest::UiScene s(width, 1080);
            // The helper pins the rectangle to the bottom-left corner; the lines below replace all
            // of that with the case's values.
            auto& r = s.Rect("r", 0, 0, 0, 0);
            r.AnchorMin = c.anchorMin;
            r.AnchorMax = c.anchorMax;
            r.Pivot = c.pivot;
            r.AnchoredPosition = c.position;
            r.SizeDelta = c.size;
            s.Layout();
            ExpectRect(r.GetRect(), width == 1920 ? c.at1920 : c.at2400, c.what);
            // The object stands at its pivot, so code reading positions sees the layout.
            const Rect got = r.GetRect();
            // For the centred case at 1920 this is 860 + 200 * 0.5 = 960.
            EXPECT_NEAR(r.Owner().Position().x, got.x + got.width * c.pivot.x, 0.01f) << c.what;
        }
    }
}

TEST(Canvas, ScaleFollowsTheScreenFromTheReferenceResolution)
{
    struct Case {
        int width, height;
        // A match of 0 takes the ratio of the widths, 1 that of the heights. At 2400 x 1080 these
        // are 2400 / 1920 = 1.25 and 1, and halfway in log space is the square root of their
        // product, about 1.118.
        float match, scale;
    } cases[] = {
        {1920, 1080, 0.5f, 1.0f},
        {3840, 2160, 0.0f, 2.0f},
        {2400, 1080, 1.0f, 1.0f},      // the height decides
        {2400, 1080, 0.0f, 1.25f},     // the width decides
        {2400, 1080, 0.5f, std::sqrt(1.25f)}, // halfway in log space
        {1280, 720, 0.5f, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        uitest::UiScene s(c.width, c.height);
        s.canvas->MatchWidthOrHeight = c.match;
        s.Layout();
        EXPECT_NEAR(s.canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        // The canvas size is in canvas units, so multiplying by the scale gives the screen width
        // back: 1920 * 1.25 = 2400.
        EXPECT_NEAR(s.canvas->Size().x * c.scale, static_cast<float>(c.width), 0.01f);
    }
    // A top-right element keeps its distance from the corner in screen pixels times the scale.
    uitest::UiScene s(2400, 1080);
    // A scale other than 1 is needed here, or canvas units and pixels could be mixed up unnoticed.
    s.canvas->MatchWidthOrHeight = 0.5f;
    auto& r = s.Rect("corner", 0, 0, 0, 0);
    r.AnchorMin = r.AnchorMax = r.Pivot = {1, 1};
    r.AnchoredPosition = {-10, -20};
    r.SizeDelta = {100, 50};
    s.Layout();
    const Rect got = r.GetRect();
    // The rectangle's top-right corner in pixels. The margin of 10 units becomes about 11.18
    // pixels, so x is about 2388.82.
    const Vec2 corner = s.canvas->CanvasToScreen({got.x + got.width, got.y + got.height});
    EXPECT_NEAR(corner.x, 2400 - 10 * std::sqrt(1.25f), 0.01f);
    EXPECT_NEAR(corner.y, 1080 - 20 * std::sqrt(1.25f), 0.01f);
}

TEST(Canvas, ACameraCanvasCoversItsCameraViewportOnly)
{
    uitest::UiScene s(2000, 1000);
    engine::Camera& camera = s.scene.CreateObject("Camera").AddComponent<engine::Camera>();
    // Fractions of the screen: x from 0.25 * 2000 = 500, 0.5 * 2000 = 1000 wide, and the full
    // height.
    camera.SetViewportRect({0.25f, 0.0f, 0.5f, 1.0f});
    s.canvas->RenderMode = engine::ui::CanvasRenderMode::ScreenSpaceCamera;
    s.canvas->SetWorldCamera(&camera);
    // The same size as the viewport in pixels, so the scale is 1 and the expected numbers stay
    // plain.
    s.canvas->ReferenceResolution = {1000, 1000};
    auto& r = s.Rect("full", 0, 0, 0, 0);
    r.AnchorMin = {0, 0};
    r.AnchorMax = {1, 1};
    s.Layout();
    EXPECT_EQ(s.canvas->PixelRect(), (Rect{500, 0, 1000, 1000}));
    // Canvas coordinates start at the canvas's own corner, so x is 0 here; the offset of 500
    // appears only in the conversion to the screen below.
    ExpectRect(r.GetRect(), {0, 0, 1000, 1000}, "fills the viewport");
    EXPECT_EQ(s.canvas->CanvasToScreen({0, 0}), (Vec2{500, 0}));
    // Without its camera it covers the screen.
    s.canvas->SetWorldCamera(nullptr);
    s.Layout();
    EXPECT_EQ(s.canvas->PixelRect(), (Rect{0, 0, 2000, 1000}));
}

TEST(LayoutRebuilder, AnImmediateRebuildPlacesABranchWithoutWaitingForTheFrame)
{
    uitest::UiScene s;
    auto& parent = s.Rect("parent", 100, 100, 400, 400);
    auto& child = s.Rect("child", 10, 10, 50, 50, &parent.Owner());
    s.Layout();
    // The rectangle is in canvas space, not relative to the parent: 100 + 10 = 110.
    ExpectRect(child.GetRect(), {110, 110, 50, 50}, "first layout");
    parent.AnchoredPosition = {200, 100};
    child.SizeDelta = {80, 50};
    // Rebuilding from the parent picks up its new position and the child's new width in one call:
    // x becomes 200 + 10 = 210.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    ExpectRect(child.GetRect(), {210, 110, 80, 50}, "after the rebuild");
}

} // namespace

namespace {

TEST(RectTransform, AnObjectsScaleShrinksItsRectangleAboutThePivotAndEverythingBelowIt)
{
    uitest::UiScene s;
    auto& button = s.Rect("button", 100, 100, 200, 100);
    // With the pivot in the middle, the position has to move to (200, 150) for the unscaled
    // rectangle to stay at (100, 100).
    button.Pivot = {0.5f, 0.5f};
    button.AnchoredPosition = {200, 150}; // centred at (200, 150)
    auto& label = s.Rect("label", 0, 0, 0, 0, &button.Owner());
    label.AnchorMin = {0, 0};
    label.AnchorMax = {1, 1};
    // Anchors on the parent's corners and no size of its own make the label's rectangle equal to
    // the button's.
    label.SizeDelta = {0, 0};
    auto& sibling = s.Rect("sibling", 400, 100, 50, 50);
    // 200 x 100 shrinks to 180 x 90 around (200, 150), so the left edge is 200 - 90 = 110 and the
    // bottom 150 - 45 = 105.
    button.Owner().SetLocalScale({0.9f, 0.9f});
    s.Layout();
    ExpectRect(button.GetRect(), {110, 105, 180, 90}, "scaled about its centre");
    ExpectRect(label.GetRect(), {110, 105, 180, 90}, "its children follow");
    ExpectRect(sibling.GetRect(), {400, 100, 50, 50}, "siblings keep their places");
    Vec2 corners[4];
    button.GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right: 110 + 180 = 290 and 105 + 90 = 195.
    EXPECT_EQ(corners[0], (Vec2{110, 105}));
    EXPECT_EQ(corners[2], (Vec2{290, 195}));
    // The scale is applied afresh in each layout and not folded into the stored size, so setting
    // it to 1 restores the full rectangle.
    button.Owner().SetLocalScale({1, 1});
    s.Layout();
    ExpectRect(button.GetRect(), {100, 100, 200, 100}, "back to its size");
}

} // namespace

namespace {

// Code waiting for a layout to size something reads the count, since a layout may leave the size as it was.
TEST(RectTransform, EveryLayoutPassAndRebuildThatPlacesItCountsOnceEvenWithTheSizeUnchanged)
{
    uitest::UiScene s(1920, 1080);
    auto& r = s.Rect("r", 0, 0, 100, 50);
    // Making the rectangle does not place it, so a count of zero means no layout has reached it
    // yet.
    EXPECT_EQ(r.PlacedCount(), 0u);
    s.Layout();
    EXPECT_EQ(r.PlacedCount(), 1u);
    const engine::Rect before = r.GetRect();
    s.Layout();
    EXPECT_EQ(r.PlacedCount(), 2u);
    EXPECT_EQ(r.GetRect(), before);
    // A rebuild outside the regular pass counts like a layout does.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    EXPECT_EQ(r.PlacedCount(), 3u);
}

} // namespace
