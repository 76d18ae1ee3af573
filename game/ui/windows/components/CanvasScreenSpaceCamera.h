#pragma once
// Puts the canvas on its object into camera space, drawn through the scene's main camera.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class CanvasScreenSpaceCamera final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CanvasScreenSpaceCamera)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnCreated() override;
};

} // namespace durnhold
