#pragma once
// The root of a piece of screen-space UI. A canvas that follows scene objects converts through its camera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class Canvas : public Component {
public:
    Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_WorldCamera = camera; }

private:
    Ref<Camera> m_WorldCamera;
};

} // namespace engine
