#pragma once
// The base of every collider: a shape on its object's layer, solid or a trigger (sensor), attached to the nearest
// Rigidbody up the parent chain or, without one, to a static body of its own. The shape is built when the
// collider is enabled, from the object's pose and scale relative to its body at that moment; call Rebuild after
// changing a child collider's place under its body.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    Vec2 Offset() const { return m_Offset; } // in the object's local space
    void SetOffset(Vec2 offset);
    float Density() const { return m_Density; }      // kg/m²
    void SetDensity(float density);
    float Friction() const { return m_Friction; }
    void SetFriction(float friction);
    float Restitution() const { return m_Restitution; }
    void SetRestitution(float restitution);

    Rigidbody* AttachedRigidbody() const { return m_Rigidbody; }
    // True while the collider takes part in the world (it is enabled and its shape is valid).
    bool IsBuilt() const { return !m_Fixtures.empty(); }
    // The world box around the shape; empty at the object's position when not built.
    Rect Bounds() const;
    // The current contact points of this collider's solid contacts; returns how many were written.
    int GetContacts(std::span<ContactPoint> out) const;
    // Builds the shape again from the current fields and transforms.
    void Rebuild();
    // Creation order, process-wide; contacts are delivered in this order.
    std::uint32_t Sequence() const { return m_Sequence; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Adds this collider's shapes to the body. Points go through ToBody.
    virtual void AddShapes(b2Body& body, const b2FixtureDef& def) = 0;
    // Local point (offset already included by the caller) to the body's frame.
    Vec2 ToBody(Vec2 local) const;
    // How much the object's scale stretches a radius.
    float RadiusScale() const { return m_RadiusScale; }
    void AddFixture(b2Body& body, const b2FixtureDef& def, const b2Shape& shape);
    // Room for that many shapes, so that building as many allocates nothing here.
    void ReserveFixtures(std::size_t count) { m_Fixtures.reserve(count); }
    void ReportBadShape(std::string_view what) const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld* m_World = nullptr;
    Rigidbody* m_Rigidbody = nullptr;
    b2Body* m_Body = nullptr;      // the body the fixtures live on
    bool m_OwnsBody = false;       // a static body made for this collider alone
    std::vector<b2Fixture*> m_Fixtures;
    std::uint32_t m_Sequence;
    int m_Layer = 0;               // the layer the filter last saw
    int m_IgnoredPairs = 0;
    // The frame the shape was built in: the body object's pose and this object's scale.
    Vec2 m_FramePosition;
    float m_FrameRotation = 0.0f;
    float m_RadiusScale = 1.0f;
    Vec2 m_SyncedPosition;         // own static body only
    float m_SyncedRotation = 0.0f;

    bool m_IsTrigger = false;
    Vec2 m_Offset;
    float m_Density = 1.0f;
    float m_Friction = 0.4f;
    float m_Restitution = 0.0f;
};

} // namespace engine
