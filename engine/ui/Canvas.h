#pragma once
// The root of a piece of user interface. Its tree is laid out in canvas units: the canvas is as many units
// wide and high as its pixels divided by its scale, and the scale follows the screen from a reference
// resolution (1920 x 1080), matching the width, the height or a blend of the two. A screen-space canvas
// covers the screen; a camera canvas covers its camera's viewport and converts through it. Canvases draw
// after the world, by sorting order, then in the order they were enabled.
#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

} // namespace engine::ui

namespace engine::assets {
template <>
struct EnumNames<ui::CanvasRenderMode> {
    static constexpr std::array<std::string_view, 2> Names{"ScreenSpaceOverlay", "ScreenSpaceCamera"};
};
} // namespace engine::assets

namespace engine::ui {

class Canvas : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(Canvas)

    ~Canvas() override;

    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int SortingOrder = 0;                      // higher draws on top
    Vec2 ReferenceResolution{1920.0f, 1080.0f}; // px the layout is authored for
    float MatchWidthOrHeight = 0.5f;           // 0 follows the width, 1 the height, between blends them

    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // From the last fit: the screen pixels it covers (from the bottom-left), canvas units per pixel inverse,
    // and its size in canvas units.
    Rect PixelRect() const { return m_PixelRect; }
    float ScaleFactor() const { return m_Scale; }
    Vec2 Size() const { return m_Size; }
    // Screen pixels (from the bottom-left) to canvas units (from the canvas's bottom-left) and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // Places the canvas on a screen of this size; false when it covers nothing.
    bool Fit(int screenWidth, int screenHeight);
    // The scale for a pixel area, from the reference resolution and the match.
    float ScaleFor(float pixelWidth, float pixelHeight) const;

    // Later-enabled canvases draw on top of earlier ones of the same order.
    unsigned long long Sequence() const { return m_Sequence; }
    // Enabled canvases that are not inside another canvas, in no particular order.
    static const std::vector<Canvas*>& RootCanvases();

    template <class V>
    void Describe(V& v)
    {
        v("RenderMode", RenderMode);
        v("SortingOrder", SortingOrder);
        v("ReferenceResolution", ReferenceResolution);
        v("MatchWidthOrHeight", MatchWidthOrHeight);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            Validate(v);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Validate(assets::FieldReader& reader);
    void Unlist();

    Ref<Camera> m_WorldCamera;
    Rect m_PixelRect;
    float m_Scale = 1.0f;
    Vec2 m_Size;
    unsigned long long m_Sequence = 0;
    int m_ListIndex = -1;
};

} // namespace engine::ui
