#pragma once
// A drone's scene object: it flies toward its moving target in the frame of its parent, at MovingSpeed, and
// plays its turn whenever a new target is chosen. The drone's logic lives in its DroneEntity.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}

namespace durnhold {

class Drone final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Drone)

    static constexpr float MinMovingDistance = 0.025f; // compared with the squared distance to the target
    static constexpr const char* RotateTrigger = "OnRotate";

    float ChangeWaypointDelay = 1.5f; // s between two choices of a moving target
    float MovingSpeed = 1.0f;         // world units per s

    template <class V>
    void Describe(V& v)
    {
        v("ChangeWaypointDelay", ChangeWaypointDelay);
        v("MovingSpeed", MovingSpeed);
    }

    // One frame's step toward the target (local to the drone's parent); on it once within reach.
    void Move(engine::Vec2 movingTarget);
    void PlayRotate();
    float ChangeMovingTargetDelay() const { return ChangeWaypointDelay; }
    engine::Vec2 Position() const;

protected:
    void OnCreated() override;

private:
    engine::Animator* m_Animator = nullptr;
};

} // namespace durnhold
