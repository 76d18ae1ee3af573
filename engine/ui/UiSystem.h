#pragma once
// Puts the canvases on the screen: every frame it fits each root canvas to the screen, lays its tree out and,
// when the back end draws, draws it after the world, canvases by sorting order and then enable order, each
// tree parent before children. Raycasts find the top-most raycast target under a screen point as the last
// layout placed it. The back end that draws nothing still gets the layout, so pointers work headless.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class RenderBackend;
class SceneObject;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
struct UiDrawContext;

class UiSystem {
public:
    UiSystem();

    void Layout(int screenWidth, int screenHeight);
    // Layout for the back end's size, then drawing when it draws.
    void Draw(RenderBackend& backend);
    // Screen pixels from the bottom-left; null when no raycast target is there.
    Graphic* Raycast(Vec2 screen) const;

    int LastDrawnGraphics() const { return m_Drawn; }

private:
    void Order();
    void DrawTree(SceneObject& object, GroupState state, UiDrawContext& context);
    static Graphic* RaycastTree(SceneObject& object, GroupState state, Vec2 point);

    std::vector<Canvas*> m_Order; // the root canvases in drawing order, reused every frame
    int m_Drawn = 0;
};

} // namespace engine::ui
