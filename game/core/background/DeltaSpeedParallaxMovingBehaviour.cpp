/*
 * Shifts its object vertically by the main camera's movement since the last step times
 * SpeedMultipler, leaving x alone. Without a camera the object stays where it is.
 */
#include "game/core/background/DeltaSpeedParallaxMovingBehaviour.h"

#include "engine/render/Camera.h"

namespace durnhold {

void DeltaSpeedParallaxMovingBehaviour::OnStarted()
{
    engine::Camera* camera = engine::Camera::Main();
    m_Target = camera ? &camera->Owner() : nullptr;
    const engine::SceneObject* target = m_Target.Get();
    if (!target)
        return;
    // The first step makes up for the camera's distance from the reference: with the reference at
    // y 2, the camera at y 10 and a multiplier of 0.5, the object moves up 4.
    const engine::SceneObject* reference = FirstTargetPosition.Get();
    m_TargetPositionLast = reference ? reference->Position() : target->Position();
    Apply(target->Position() - m_TargetPositionLast);
    m_TargetPositionLast = target->Position();
}

void DeltaSpeedParallaxMovingBehaviour::OnUpdate()
{
    if (const engine::SceneObject* target = m_Target.Get())
        Apply(target->Position() - m_TargetPositionLast);
}

void DeltaSpeedParallaxMovingBehaviour::Apply(engine::Vec2 delta)
{
    const engine::SceneObject* target = m_Target.Get();
    if (!target)
        return;
    m_TargetPositionLast = target->Position();
    const engine::Vec2 p = Owner().Position();
    Owner().SetPosition({p.x, p.y + delta.y * SpeedMultipler});
}

} // namespace durnhold
