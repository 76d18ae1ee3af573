#pragma once
// Puts the canvases on the screen: every frame it fits each root canvas to the screen, lays its tree out and,
// when the back end draws, draws it after the world, canvases by sorting order and then enable order, each
// tree parent before children. Raycasts find the top-most raycast target under a screen point as the last
// layout placed it. The frame loop lays out in every frame, drawn or not, so pointers work in runs that draw
// nothing or only their last frame; a draw right after that layout uses it.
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
    // Drawing when the back end draws, after a layout for its size unless one was just made for it.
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
    bool m_Fresh = false; // a layout was made since the last draw
    int m_Width = 0, m_Height = 0;
};

} // namespace engine::ui
