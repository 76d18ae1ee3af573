// A window resized, or minimised to nothing, while the game draws: the world and the UI stay inside the new
// frame, nothing divides by a zero size, and the UI's anchored widgets follow the new corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A window whose size the test changes between frames; it keeps every quad of the frame.
class ResizableWindow final : public engine::RenderBackend {
public:
    int Width() const override { return width; }
    int Height() const override { return height; }
    void BeginFrame(engine::Color) override { quads.clear(); }
    void EndFrame() override {}
    SDL_Renderer* Native() const override { return nullptr; }
    bool SavePng(const std::string&) const override { return false; }
    bool Draws() const override { return true; }
    void DrawQuad(int, const engine::ScreenQuad& q) override { quads.push_back(q); }
    int width = 1280, height = 720;
    std::vector<engine::ScreenQuad> quads;
};

TEST(WindowSize, AResizedOrMinimisedWindowKeepsDrawingInsideItsFrameAndTheUiReanchors)
{
    uitest::UiScene s;
    // A camera over a world sprite, and a corner badge pinned to the top-right of the screen.
    engine::SceneObject& eye = s.scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.IsMain = true;
    camera.SetOrthographicSize(5.0f);
    engine::Sprite blank;
    blank.PixelSize = {32, 32};
    blank.PixelsPerUnit = 32.0f;
    s.scene.CreateObject("Crate").AddComponent<engine::SpriteRenderer>(&blank);
    auto& badge = s.Picture("badge", -10, -10, 100, 50);
    auto& rect = *badge.Owner().GetComponent<engine::ui::RectTransform>();
    rect.AnchorMin = rect.AnchorMax = {1, 1};
    rect.Pivot = {1, 1};
    s.canvas->MatchWidthOrHeight = 1.0f;

    engine::RenderSystem world;
    ResizableWindow window;
    struct Size {
        int width, height;
    } sizes[] = {{1280, 720}, {0, 0}, {2400, 1080}, {0, 720}, {1280, 0}, {720, 1280}};
    for (const Size& size : sizes) {
        window.width = size.width;
        window.height = size.height;
        engine::Screen::SetOverride(size.width, size.height);
        window.BeginFrame({});
        world.Draw(window);
        s.ui.Draw(window);
        window.EndFrame();
        engine::Screen::ClearOverride();
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        for (const engine::ScreenQuad& q : window.quads)
            for (const auto& corner : q.corners) {
                ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << "no division by a zero size";
                EXPECT_GE(corner.x, -1.0f);
                EXPECT_LE(corner.x, static_cast<float>(size.width) + 1.0f);
            }
        if (size.width == 0 || size.height == 0) {
            EXPECT_TRUE(window.quads.empty()) << "a minimised window has nothing to show";
            continue;
        }
        ASSERT_FALSE(window.quads.empty());
        // The badge is the UI's last quad: its right edge 10 canvas units in from the screen's right.
        const engine::ScreenQuad& last = window.quads.back();
        const float scale = static_cast<float>(size.height) / 1080.0f; // the canvas matches the height
        float right = last.corners[0].x, top = last.corners[0].y;
        for (const auto& corner : last.corners) {
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
        }
        EXPECT_NEAR(right, static_cast<float>(size.width) - 10.0f * scale, 1.0f);
        EXPECT_NEAR(top, 10.0f * scale, 1.0f);
    }
}

} // namespace
