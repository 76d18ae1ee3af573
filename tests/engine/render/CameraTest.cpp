/*
 * Places a camera of size 5 at (10, -2) on a pretended 1920 x 1080 screen and checks its
 * conversions between world, viewport and screen, with the screen's lower left as the origin.
 * Further checks feed it refused sizes, a screen without pixels and a viewport that sticks out of
 * the screen. The last one looks at how the main and current cameras are picked.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The override is static, so TearDown has to clear it or later tests would see this size.
        engine::Screen::SetOverride(1920, 1080);
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
        camera->Owner().SetPosition({10.0f, -2.0f});
    }
    void TearDown() override { engine::Screen::ClearOverride(); }

    engine::Scene scene{"Test", 0};
    engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, ASizeOfZeroOrLessNeverReachesTheProjection)
{
    // A refused size keeps the one set before, here the 5 from SetUp, rather than being clamped to
    // some minimum.
    for (float bad : {0.0f, -3.0f, std::nanf(""), INFINITY}) {
        camera->SetOrthographicSize(bad);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f) << bad;
    }
    camera->SetOrthographicSize(7.5f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.5f);
}

TEST_F(CameraTest, ConversionsBetweenWorldViewportAndScreen)
{
    // 16:9 at size 5: the view is 17.78 x 10 world units around (10, -2).
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({10.0f, -2.0f}).x, 0.5f);
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({10.0f, 3.0f}).y, 1.0f);
    // The view's lower left corner is 10 - 8.89 = 1.11 across and -2 - 5 = -7 up, which must land
    // on pixel (0, 0).
    const engine::Vec2 screen = camera->WorldToScreenPoint({10.0f - 16.0f / 9.0f * 5.0f, -7.0f});
    EXPECT_NEAR(screen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 0.0f, 1e-3f);
    const engine::Vec2 world = camera->ScreenToWorldPoint({1920.0f, 1080.0f});
    EXPECT_NEAR(world.x, 10.0f + 16.0f / 9.0f * 5.0f, 1e-3f);
    EXPECT_NEAR(world.y, 3.0f, 1e-4f);

    // A viewport of the right half: screen points map into it, and the view keeps the viewport's aspect.
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    // The viewport starts at pixel 960, so 960 becomes 0, and its right end is 960 + 960 = 1920.
    EXPECT_FLOAT_EQ(camera->ScreenToViewportPoint({960.0f, 540.0f}).x, 0.0f);
    EXPECT_FLOAT_EQ(camera->ViewportToScreenPoint({1.0f, 0.5f}).x, 1920.0f);
    EXPECT_NEAR(camera->Aspect(), 960.0f / 1080.0f, 1e-5f);
    const engine::Vec2 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({12.5f, 1.0f}));
    EXPECT_NEAR(back.x, 12.5f, 1e-4f);
    EXPECT_NEAR(back.y, 1.0f, 1e-4f);
}

TEST_F(CameraTest, AScreenOfZeroSizeGivesFiniteResults)
{
    // Width and height are divisors in these conversions, so without a guard the results would be
    // infinite or NaN.
    engine::Screen::SetOverride(0, 0);
    const engine::Vec2 v = camera->ScreenToViewportPoint({5.0f, 5.0f});
    const engine::Vec2 w = camera->ScreenToWorldPoint({5.0f, 5.0f});
    const engine::Vec2 s = camera->WorldToScreenPoint({1.0f, 1.0f});
    for (float f : {v.x, v.y, w.x, w.y, s.x, s.y})
        EXPECT_TRUE(std::isfinite(f));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    const engine::RenderView view = camera->View(0, 0);
    EXPECT_EQ(view.pixels.width, 0);
    EXPECT_TRUE(std::isfinite(view.halfWidth));
}

TEST_F(CameraTest, ViewportRectanglesAreClampedToTheScreen)
{
    // Across, -0.5 to 0.5 is cut to 0 to 0.5. Upwards, 0.25 to 2.25 is cut to 0.25 to 1, which
    // leaves a height of 0.75.
    camera->SetViewportRect({-0.5f, 0.25f, 1.0f, 2.0f});
    EXPECT_EQ(camera->ViewportRect(), (engine::Rect{0.0f, 0.25f, 0.5f, 0.75f}));
}

TEST_F(CameraTest, TheMainCameraAndTheCurrentOne)
{
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Camera::Current(), camera); // no main camera: the first enabled one
    auto& main = scene.CreateObject("Main").AddComponent<engine::Camera>();
    main.IsMain = true;
    EXPECT_EQ(engine::Camera::Main(), &main);
    // The flag stays set, but a disabled camera does not count as the main one.
    main.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

} // namespace
