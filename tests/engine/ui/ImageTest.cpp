/*
 * Draws pictures on a test canvas and checks what reaches the render back end. The first test
 * records the quads themselves and compares their corners and texture coordinates for sliced and
 * filled images. The second draws into pixels and reads back one of them, to see which canvas lies
 * on top and how a group's alpha blends it with the one below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/CountingRenderBackend.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Collects every quad a draw sends.
class QuadLog final : public engine::RenderBackend {
public:
    // The screen rows expected below follow from this height: a picture at y 100 and 60 tall,
    // counted from the bottom, covers rows 980 up to 920.
    int Width() const override { return 1920; }
    int Height() const override { return 1080; }
    // Forgets the quads of the previous draw. The test calls it before each further draw, or the
    // counts would add up.
    void BeginFrame(engine::Color) override { quads.clear(); }
    void EndFrame() override {}
    SDL_Renderer* Native() const override { return nullptr; }
    bool SavePng(const std::string&) const override { return false; }
    bool Draws() const override { return true; }
    void DrawQuad(int, const engine::ScreenQuad& q) override { quads.push_back(q); }
    std::vector<engine::ScreenQuad> quads;
};

TEST(Image, SlicedKeepsItsBordersAndFilledCutsFromItsOrigin)
{
    uitest::UiScene s;
    engine::Sprite sprite;
    sprite.Texture = "Panel.png";
    sprite.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    sprite.PixelSize = {32, 16};
    sprite.Border = {6, 6};
    sprite.VerticalBorder = {4, 4};
    auto& image = s.Picture("panel", 100, 100, 300, 60);
    image.SetSprite(&sprite);
    QuadLog log;

    image.Type = engine::ui::ImageType::Sliced;
    s.ui.Draw(log);
    // Two borders each way cut the picture into three columns by three rows. Index 0 is the
    // bottom-left piece and index 4 the centre.
    ASSERT_EQ(log.quads.size(), 9u);
    // Bottom-left corner: 6 x 4 canvas units (one per sprite pixel), the sprite's own corner of the picture.
    const engine::ScreenQuad& corner = log.quads[0];
    EXPECT_FLOAT_EQ(corner.corners[1].x - corner.corners[0].x, 6.0f);
    EXPECT_FLOAT_EQ(corner.corners[0].y - corner.corners[3].y, 4.0f);
    EXPECT_FLOAT_EQ(corner.u1, 6.0f / 32.0f);
    // The v coordinate grows downward in the picture, so its bottom edge is 1 and the top of the 4
    // pixel border is 1 - 4/16 = 0.75.
    EXPECT_FLOAT_EQ(corner.v0, 1.0f);
    EXPECT_FLOAT_EQ(corner.v1, 1.0f - 4.0f / 16.0f);
    // The centre stretches over the rest.
    EXPECT_FLOAT_EQ(log.quads[4].corners[1].x - log.quads[4].corners[0].x, 300.0f - 12.0f);

    struct Case {
        engine::ui::FillMethod method;
        int origin;
        float left, right, bottom, top; // screen pixels, y down
        float u0, u1, v0, v1;
    } cases[] = {
        {engine::ui::FillMethod::Horizontal, 0, 100, 175, 980, 920, 0, 0.25f, 1, 0},
        {engine::ui::FillMethod::Horizontal, 1, 325, 400, 980, 920, 0.75f, 1, 1, 0},
        {engine::ui::FillMethod::Vertical, 0, 100, 400, 980, 965, 0, 1, 1, 0.75f},
        {engine::ui::FillMethod::Vertical, 1, 100, 400, 935, 920, 0, 1, 0.25f, 0},
    };
    image.Type = engine::ui::ImageType::Filled;
    // A quarter of 300 x 60 is 75 across or 15 up. Origin 0 keeps the left or bottom part
    // (100..175, 980..965), origin 1 the right or top part (325..400, 935..920). The texture is
    // cut by the same share, not squeezed.
    image.SetFillAmount(0.25f);
    for (const Case& c : cases) {
        image.Method = c.method;
        image.FillOrigin = c.origin;
        log.BeginFrame({});
        s.ui.Draw(log);
        ASSERT_EQ(log.quads.size(), 1u);
        const engine::ScreenQuad& q = log.quads[0];
        EXPECT_FLOAT_EQ(q.corners[0].x, c.left);
        EXPECT_FLOAT_EQ(q.corners[1].x, c.right);
        EXPECT_FLOAT_EQ(q.corners[0].y, c.bottom);
        EXPECT_FLOAT_EQ(q.corners[3].y, c.top);
        EXPECT_FLOAT_EQ(q.u0, c.u0);
        EXPECT_FLOAT_EQ(q.u1, c.u1);
        EXPECT_FLOAT_EQ(q.v0, c.v0);
        EXPECT_FLOAT_EQ(q.v1, c.v1);
    }
    // An empty fill sends no quad at all, not one of zero width.
    image.SetFillAmount(0);
    log.BeginFrame({});
    s.ui.Draw(log);
    EXPECT_TRUE(log.quads.empty());
}

TEST(UiSystem, CanvasesDrawBySortingOrderThenEnableOrderAndGroupsFadeTheirBranch)
{
    uitest::UiScene s(200, 100);
    // Reference size and screen size are equal, so one canvas unit is one pixel and both pictures
    // cover the whole screen.
    s.canvas->ReferenceResolution = {200, 100};
    uitest::Drawing d(200, 100);
    engine::SceneObject& front = s.scene.CreateObject("Front");
    auto& frontCanvas = front.AddComponent<engine::ui::Canvas>();
    frontCanvas.ReferenceResolution = {200, 100};
    front.AddComponent<engine::ui::RectTransform>();
    s.Picture("red", 0, 0, 200, 100, {1, 0, 0, 1});                 // on the first canvas
    s.Picture("green", 0, 0, 200, 100, {0, 1, 0, 1}, &front);       // on the canvas enabled later
    d.Draw(s.ui);
    EXPECT_GT(d.At(100, 50).g, 200) << "a tie goes to the canvas enabled later";
    s.canvas->SortingOrder = 1;
    d.Draw(s.ui);
    EXPECT_GT(d.At(100, 50).r, 200) << "the higher order draws on top";
    auto& group = s.canvas->Owner().AddComponent<engine::ui::CanvasGroup>();
    // The group sits on the red canvas alone. Half of red over full green leaves about 255 / 2 in
    // both channels; the tolerance of 3 allows for rounding.
    group.Alpha = 0.5f;
    d.Draw(s.ui);
    const uitest::Pixel p = d.At(100, 50);
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.g, 127, 3);
}

} // namespace
