#pragma once
// Makes its object follow the camera's vertical movement at a set ratio.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace durnhold {

class DeltaSpeedParallaxMovingBehaviour : public engine::Component {
public:
    float SpeedMultipler = 0.0f;
    engine::Ref<engine::SceneObject> FirstTargetPosition; // the camera's reference position; null: the camera's own

    engine::Vec2 TargetPositionLast() const { return m_TargetPositionLast; }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    void Apply(engine::Vec2 delta);
    engine::Vec2 m_TargetPositionLast;
    engine::Ref<engine::SceneObject> m_Target;
};

} // namespace durnhold
