#pragma once
// What a component hears when a solid contact begins or ends. Its pointers are good for the call only.
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
    static constexpr int MaxContacts = 2; // a Box2D manifold holds at most two points

    Collider* collider = nullptr;      // the other collider
    Collider* otherCollider = nullptr; // this side's collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null for a collider without one
    Vec2 relativeVelocity;             // m/s, the other body's velocity minus this side's, when the contact began
    ContactPoint contacts[MaxContacts];
    int contactCount = 0;              // 0 on exit

    std::span<const ContactPoint> Contacts() const { return {contacts, static_cast<size_t>(contactCount)}; }
};

} // namespace engine
