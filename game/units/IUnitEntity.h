#pragma once
// A moving unit as the enemies' scripts, the wall and the Spider see it: the hero's and every enemy's model.
// An engine object, so a run or a table keyed by a unit can tell when the unit is gone, and its handle (never
// reused) is the unit's identity.
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint.h"

namespace durnhold {

class IUnitEntity : public engine::Object {
public:
    // The name of the unit's scene object; empty once that object has been destroyed.
    virtual std::string_view Name() const = 0;
    // The last cached position, refreshed by Tick; zero once the scene object is gone.
    virtual engine::Vec2 Position() const = 0;
    // Moves the scene object there, when it still exists, and updates the cache.
    virtual void SetPosition(engine::Vec2 position) = 0;
    // Set once the unit's health is gone or Destroy was called.
    virtual bool IsDead() const = 0;
    // The current contact points of every collider of the unit's scene object, valid until the next call;
    // empty once the object is gone. Asking allocates nothing once the unit has been asked before.
    virtual std::span<const engine::ContactPoint> Contacts() = 0;
    // Steers along the direction (normalised by the unit) at the unit's own speed; zero brings it to rest.
    virtual void Move(engine::Vec2 direction) = 0;
    // Sets the named boolean of the unit's animator, when it has one.
    virtual void SetState(std::string_view state, bool isState) = 0;
    // Refreshes the cached position from the scene object.
    virtual void Tick() = 0;
    // Destroys the scene object (gone at the end of the frame) and marks the unit dead at once.
    virtual void Destroy() = 0;
};

} // namespace durnhold
