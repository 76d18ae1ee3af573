#pragma once
// What the unit model asks of a unit's scene view: its contacts, its cached position, its body's velocity,
// impulses, and how it shows the way it moves.
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace durnhold {

class IUnitView {
public:
    virtual ~IUnitView() = default;
    // The current contact points of the view's colliders, valid until the next call.
    virtual std::span<const engine::ContactPoint> Contacts() = 0;
    virtual engine::Vec2 Position() const = 0;
    virtual void SetPosition(engine::Vec2 position) = 0;
    virtual engine::Vec2 Velocity() const = 0;
    virtual void SetVelocity(engine::Vec2 velocity) = 0;
    virtual void Push(engine::Vec2 direction) = 0;
    virtual void RenderMove(engine::Vec2 direction) = 0;
};

} // namespace durnhold
