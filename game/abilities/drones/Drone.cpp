/*
 * Steps the drone's scene object toward a point in its parent's frame and fires the turn trigger
 * if an Animator was found at creation.
 */
#include "game/abilities/drones/Drone.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"

namespace durnhold {

void Drone::OnCreated() { m_Animator = Owner().GetComponent<engine::Animator>(); }

void Drone::Move(engine::Vec2 movingTarget)
{
    engine::SceneObject& owner = Owner();
    const engine::Vec2 local = owner.LocalPosition();
    const engine::Vec2 d = movingTarget - local;
    const float squared = engine::Vec2::Dot(d, d);
    // The threshold meets a squared distance, so the snap radius is about 0.158 units, and length
    // is above zero for the division.
    if (squared > MinMovingDistance) {
        const float length = std::sqrt(squared);
        const float step = MovingSpeed * engine::Time::DeltaTime();
        owner.SetLocalPosition(local + d * (step / length));
    } else {
        owner.SetLocalPosition(movingTarget);
    }
}

void Drone::PlayRotate()
{
    if (m_Animator)
        m_Animator->SetTrigger(RotateTrigger);
}

engine::Vec2 Drone::Position() const { return Owner().Position(); }

} // namespace durnhold
