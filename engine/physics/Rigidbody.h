#pragma once
// A physics body for its scene object. Colliders on the object and its children attach to the nearest body up
// their parent chain; a collider with none gets a static body of its own. The body follows its object when code
// moves the object, and a moving body writes its pose back to the object after each step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody : public Component {
public:
    // Room for the usual one collider, taken where the body is made, not at its first activation.
    explicit Rigidbody(BodyType type = BodyType::Dynamic);
    ~Rigidbody() override;

    BodyType Type() const { return m_Type; }
    // Switching keeps the pose and, between kinematic and dynamic, the velocity.
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return m_Type == BodyType::Kinematic; }

    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    // A frozen body keeps its pose against gravity, impulses and pushes, yet still touches and is touched.
    bool Frozen() const { return m_Frozen; }
    void SetFrozen(bool frozen);
    bool FixedRotation() const { return m_FixedRotation; }
    void SetFixedRotation(bool fixed);
    float LinearDamping() const { return m_LinearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return m_AngularDamping; }
    void SetAngularDamping(float damping);
    // Continuous collision against other moving bodies, for fast projectiles.
    bool Bullet() const { return m_Bullet; }
    void SetBullet(bool bullet);

    Vec2 Velocity() const;                 // m/s
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;         // degrees/s, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float Mass() const;                    // kg, from the colliders' densities; 0 until the body exists
    void ApplyForce(Vec2 force);           // N at the centre of mass, over the next step
    void ApplyImpulse(Vec2 impulse);       // N·s at the centre of mass, at once
    void ApplyImpulseAtPoint(Vec2 impulse, Vec2 worldPoint);

    const std::vector<Collider*>& AttachedColliders() const { return m_Colliders; }
    // The Box2D body, for joints; null while none exists.
    b2Body* Native() const { return m_Body; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void ApplySettings();

    PhysicsWorld* m_World = nullptr;
    b2Body* m_Body = nullptr;
    std::vector<Collider*> m_Colliders;
    BodyType m_Type;
    float m_GravityScale = 1.0f;
    float m_LinearDamping = 0.0f;
    float m_AngularDamping = 0.05f;
    bool m_Frozen = false;
    bool m_FixedRotation = false;
    bool m_Bullet = false;
    // The pose last written to or read from the object; a difference before a step means code moved it.
    Vec2 m_SyncedPosition;
    float m_SyncedRotation = 0.0f;
};

} // namespace engine
