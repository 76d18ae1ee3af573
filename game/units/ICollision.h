#pragma once
// Something that exposes the contact relay of its scene object, so a weapon can tell its own hits.
namespace durnhold {

class CollisionTriggerBase;

class ICollision {
public:
    virtual ~ICollision() = default;
    // None while the thing has no relay.
    virtual CollisionTriggerBase* Collision() const = 0;
};

} // namespace durnhold
