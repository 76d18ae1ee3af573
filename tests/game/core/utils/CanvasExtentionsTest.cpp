#include "game/core/utils/CanvasExtentions.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace durnhold {
namespace {

TEST(CanvasExtentions, ConvertsThroughTheCanvasCameraAndFallsBackToTheMainOne)
{
    engine::Scene scene("Ui", 0);
    auto& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.IsMain = true;
    camera.SetOrthographicSize(5.0f);
    camera.SetPosition({10.0f, 20.0f});
    auto& canvas = scene.CreateObject("Canvas").AddComponent<engine::ui::Canvas>();

    // No camera on the canvas: the main one is taken, and the screen centre is the camera's position.
    const engine::Vec2 centre = camera.ViewportToScreenPoint({0.5f, 0.5f});
    const engine::Vec2 world = CanvasExtentions::GetWorldPositionFromScreen(canvas, centre);
    EXPECT_EQ(canvas.WorldCamera(), &camera);
    EXPECT_NEAR(world.x, 10.0f, 1e-3f);
    EXPECT_NEAR(world.y, 20.0f, 1e-3f);

    // The camera's position sits at the canvas centre; the top-right corner of the view at (w/2, h/2).
    const engine::Rect rect{0.0f, 0.0f, 800.0f, 600.0f};
    const engine::Vec2 atCentre = CanvasExtentions::GetCanvasPositionFromWorld(canvas, rect, {10.0f, 20.0f});
    EXPECT_NEAR(atCentre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(atCentre.y, 0.0f, 1e-3f);
    const engine::Vec2 corner = CanvasExtentions::GetCanvasPositionFromWorld(canvas, rect, camera.ViewportToWorldPoint({1.0f, 1.0f}));
    EXPECT_NEAR(corner.x, 400.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 300.0f, 1e-2f);
}

} // namespace
} // namespace durnhold
