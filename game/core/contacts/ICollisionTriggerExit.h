#pragma once
// Told by a contact relay that another collider stopped touching.
namespace engine {
class Collider;
}

namespace durnhold {

class CollisionTriggerBase;

class ICollisionTriggerExit {
public:
    virtual ~ICollisionTriggerExit() = default;
    // trigger: the relay that reports; collision: the other collider.
    virtual void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) = 0;
};

} // namespace durnhold
