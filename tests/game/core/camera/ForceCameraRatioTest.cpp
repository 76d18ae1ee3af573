/*
 * Resizes an overridden screen and checks that ForceCameraAspect gives the camera a centred 16:9
 * viewport in normalised coordinates, updated with the scene, and leaves it alone when the screen
 * has no area.
 */
#include "game/core/camera/ForceCameraRatio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/core/camera/CameraFixture.h"

namespace durnhold {
namespace {

TEST(ForceCameraAspect, TheLargestCentredSixteenByNineRectangleThatFits)
{
    cameratest::CameraScene s;
    auto& aspect = s.camera->Owner().AddComponent<ForceCameraAspect>();
    s.scene.Update();
    // The test assigns no camera: the component finds the one on its own object by the first
    // update.
    EXPECT_EQ(aspect.MainCamera.Get(), s.camera);
    struct Case {
        int width, height;
        engine::Rect viewport;
    } cases[] = {
        {2400, 1080, {0.1f, 0.0f, 0.8f, 1.0f}},    // wider: bars left and right
        {1920, 1440, {0.0f, 0.125f, 1.0f, 0.75f}}, // narrower: bars above and below
        {1920, 1080, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1280, 720, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetOverride(c.width, c.height);
        s.scene.Update();
        const engine::Rect r = s.camera->ViewportRect();
        EXPECT_NEAR(r.x, c.viewport.x, 1e-6f) << c.width << "x" << c.height;
        EXPECT_NEAR(r.y, c.viewport.y, 1e-6f);
        EXPECT_NEAR(r.width, c.viewport.width, 1e-6f);
        EXPECT_NEAR(r.height, c.viewport.height, 1e-6f);
    }

    // A minimised window reports a zero size: nothing is divided by it and the viewport stays.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 1080}, std::pair{1920, 0}}) {
        engine::Screen::SetOverride(w, h);
        EXPECT_FALSE(aspect.UpdateViewport());
        // The width of 1 is what the last row, 1280 by 720, left behind.
        EXPECT_NEAR(s.camera->ViewportRect().width, 1.0f, 1e-6f);
        EXPECT_TRUE(std::isfinite(aspect.Rect.x) && std::isfinite(aspect.Rect.width));
    }
}

} // namespace
} // namespace durnhold
