#pragma once
// Keeps the camera on its object at a 16:9 viewport, with bars left and right on wider screens and above
// and below on narrower ones; it fits again whenever the screen size changes. A screen of zero size (a
// minimised window) is skipped until it has a size again.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace durnhold {

class CameraAspectResolution final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CameraAspectResolution)

    static constexpr float TargetAspect = 1.7777778f;

    int ScreenSizeX = 0; // the last screen size handled, px
    int ScreenSizeY = 0;

    // Fits the camera for this screen size.
    void Fit(int width, int height);

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Camera> Camera;
};

} // namespace durnhold
