#pragma once
// A moving unit as the enemies' scripts, the wall, the Spider and the hero's abilities see it: the hero's and
// every enemy's model. An engine object, so a run or a table keyed by a unit can tell when the unit is gone,
// and its handle (never reused) is the unit's identity.
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint.h"
#include "engine/render/AnimationCurve.h"

namespace durnhold {

class CollisionTriggerBase;
class Waypoint;

class IUnitEntity : public engine::Object {
public:
    // The direction of the last move as it was given (not normalised); zero once the unit came to rest.
    virtual engine::Vec2 MovingDirection() const = 0;
    // The current contact points of every collider of the unit's scene object, valid until the next call;
    // empty once the object is gone. Asking allocates nothing once the unit has been asked before.
    virtual std::span<const engine::ContactPoint> Contacts() = 0;
    // The waypoints placed on the unit's own view; empty once the view is gone.
    virtual std::span<const engine::Ref<Waypoint>> UnitWaypoints() const = 0;
    // A fraction of the walking speed added to it (0.5: half as fast again).
    virtual float MovingSpeedModifier() const = 0;
    // The body's velocity; zero without a view or body.
    virtual engine::Vec2 Velocity() const = 0;
    // The name of the unit's scene object; empty once that object has been destroyed.
    virtual std::string_view Name() const = 0;
    // Set once the unit's health is gone or Destroy was called.
    virtual bool IsDead() const = 0;
    // The contact relay of the unit's view; none without one.
    virtual CollisionTriggerBase* Collision() const = 0;
    // The last cached position, refreshed by Tick; zero once the scene object is gone.
    virtual engine::Vec2 Position() const = 0;
    // Moves the scene object there, when it still exists, and updates the cache.
    virtual void SetPosition(engine::Vec2 position) = 0;
    // Steers along the direction (normalised by the unit) at the unit's own speed; zero brings it to rest.
    virtual void Move(engine::Vec2 direction) = 0;
    // Turns the view about z toward the direction, snapped to a quarter turn.
    virtual void RotateDirection(engine::Vec2 direction) = 0;
    // Sets the view's vertical scale (-1 mirrors it upside down).
    virtual void ReflectY(float value) = 0;
    // Brings the body to rest at once; the walking state is kept.
    virtual void Stop() = 0;
    // A speed subtracted from every move (world units per s).
    virtual void Slow(float value) = 0;
    virtual void SetMovingSpeedModifier(float value) = 0;
    // Refreshes the cached position from the scene object.
    virtual void Tick() = 0;
    // Drives the body along the direction for distance world units at speed, scaled by the curve over the
    // push's progress (0 to 1); the unit does not walk meanwhile.
    virtual void Push(engine::Vec2 direction, float distance, float speed, engine::AnimationCurve curve) = 0;
    // Shows or hides the view's sprites; a hidden unit does not walk.
    virtual void SetActive(bool isActive) = 0;
    // Fires the named trigger of the unit's animator, when it has one.
    virtual void SetState(std::string_view trigger) = 0;
    // Sets the named boolean of the unit's animator, when it has one.
    virtual void SetState(std::string_view state, bool isState) = 0;
    // Destroys the scene object (gone at the end of the frame) and marks the unit dead at once.
    virtual void Destroy() = 0;
};

} // namespace durnhold
