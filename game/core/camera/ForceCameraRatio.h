#pragma once
// Keeps the picture at the designed aspect: every frame the main camera's viewport becomes the largest
// centred rectangle of that aspect that fits the screen, leaving bars on the other sides. A screen of zero
// size (a minimised window) leaves the viewport as it was.
// The file is named for the ratio it keeps; the class keeps the designers' name.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace durnhold {

class ForceCameraAspect : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ForceCameraAspect)

    engine::Vec2 Resolution{1920.0f, 1080.0f}; // px, the designed screen
    engine::Vec2 Center{0.5f, 0.5f};           // normalized screen units
    engine::Ref<engine::Camera> MainCamera;
    engine::Vec2 ResViewport;                  // px, the screen size last seen
    engine::Rect Rect{0.5f, 0.5f, 0.0f, 0.0f}; // normalized screen units, from the bottom-left

    // Reads the screen size and sets the viewport; false when the screen or the resolution has no size.
    bool UpdateViewport();
    // The viewport for a screen of this size; false (and rect untouched) when either size is zero.
    static bool ComputeRect(engine::Vec2 resolution, engine::Vec2 screen, engine::Vec2 center, engine::Rect& rect);

    template <class V>
    void Describe(V& v)
    {
        v("Resolution", Resolution);
        v("Center", Center);
    }

protected:
    void OnStarted() override;
    void OnUpdate() override { UpdateViewport(); }
};

} // namespace durnhold
