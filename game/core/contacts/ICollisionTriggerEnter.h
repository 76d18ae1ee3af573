#pragma once
// Told by a contact relay that another collider began touching.
namespace engine {
class Collider;
}

namespace durnhold {

class CollisionTriggerBase;

class ICollisionTriggerEnter {
public:
    virtual ~ICollisionTriggerEnter() = default;
    // trigger: the relay that reports; collision: the other collider.
    virtual void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) = 0;
};

} // namespace durnhold
