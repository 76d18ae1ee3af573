/*
 * Keeps a body's settings in its own fields, so they can be set before a Box2D body exists, and
 * copies them to that body when there is one. Velocities, forces and impulses are not kept: they
 * go straight to the Box2D body and are dropped while there is none or the body is frozen. The
 * enable, disable and destroy hooks leave the work on the Box2D body to the physics world.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

b2BodyType ToBox2D(BodyType type)
{
    switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}
std::size_t g_Existing = 0; // bodies made and not yet gone
} // namespace

Rigidbody::Rigidbody(BodyType type) : m_Type(type)
{
    // Room for the usual one collider, and in the world's list of bodies, taken where the body is made, not
    // at its first activation.
    m_Colliders.reserve(1);
    // Counted before reserving, so the room includes this body: the third one asks for 3. Bodies
    // made while no world exists are counted too, and the next one made with a world reserves for
    // them.
    ++g_Existing;
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->ReserveBodies(g_Existing);
}

Rigidbody::~Rigidbody()
{
    --g_Existing;
    // Normally done when destroyed; this covers a body dropped without its hooks running.
    if (m_World)
        m_World->DestroyBody(*this, false);
}

void Rigidbody::ApplySettings()
{
    if (!m_Body)
        return;
    // A frozen body is kinematic to Box2D: nothing moves it, but it still meets dynamic bodies.
    const b2BodyType type = m_Frozen && m_Type != BodyType::Static ? b2_kinematicBody : ToBox2D(m_Type);
    // SetType destroys the body's contacts, so it runs only on a real change; freezing a kinematic
    // body, for instance, changes nothing here.
    if (m_Body->GetType() != type) {
        m_Body->SetType(type);
        if (m_World)
            m_World->FindNewContacts();
    }
    // Box2D still moves a kinematic body by its velocity, so without this a body frozen in flight
    // would glide on. The old velocity is not saved: after thawing the body starts from rest.
    if (m_Frozen) {
        m_Body->SetLinearVelocity(b2Vec2_zero);
        m_Body->SetAngularVelocity(0.0f);
    }
    m_Body->SetGravityScale(m_GravityScale);
    m_Body->SetLinearDamping(m_LinearDamping);
    m_Body->SetAngularDamping(m_AngularDamping);
    m_Body->SetFixedRotation(m_FixedRotation);
    m_Body->SetBullet(m_Bullet);
}

void Rigidbody::SetBodyType(BodyType type)
{
    if (m_Type == type)
        return;
    // Stored first, since ApplySettings reads it. On a frozen body, a switch from kinematic to
    // dynamic reaches Box2D only at the thaw.
    m_Type = type;
    ApplySettings();
}

void Rigidbody::SetGravityScale(float scale)
{
    m_GravityScale = scale;
    if (m_Body)
        m_Body->SetGravityScale(scale);
}

void Rigidbody::SetFrozen(bool frozen)
{
    if (m_Frozen == frozen)
        return;
    m_Frozen = frozen;
    ApplySettings();
}

void Rigidbody::SetFixedRotation(bool fixed)
{
    m_FixedRotation = fixed;
    if (m_Body)
        m_Body->SetFixedRotation(fixed);
}

void Rigidbody::SetLinearDamping(float damping)
{
    m_LinearDamping = damping;
    if (m_Body)
        m_Body->SetLinearDamping(damping);
}

void Rigidbody::SetAngularDamping(float damping)
{
    m_AngularDamping = damping;
    if (m_Body)
        m_Body->SetAngularDamping(damping);
}

void Rigidbody::SetBullet(bool bullet)
{
    m_Bullet = bullet;
    if (m_Body)
        m_Body->SetBullet(bullet);
}

Vec2 Rigidbody::Velocity() const
{
    if (!m_Body)
        return {};
    const b2Vec2 v = m_Body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 velocity)
{
    if (m_Body && !m_Frozen)
        m_Body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody::AngularVelocity() const
{
    return m_Body ? m_Body->GetAngularVelocity() * DegreesPerRadian : 0.0f;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond)
{
    // Box2D works in radians: 180 degrees/s becomes about 3.14 rad/s.
    if (m_Body && !m_Frozen)
        m_Body->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
}

float Rigidbody::Mass() const { return m_Body ? m_Body->GetMass() : 0.0f; }

void Rigidbody::ApplyForce(Vec2 force)
{
    // The true wakes a sleeping body, which would otherwise ignore the force. Box2D applies forces
    // and impulses to dynamic bodies only.
    if (m_Body && !m_Frozen)
        m_Body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::ApplyImpulse(Vec2 impulse)
{
    if (m_Body && !m_Frozen)
        m_Body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody::ApplyImpulseAtPoint(Vec2 impulse, Vec2 worldPoint)
{
    if (m_Body && !m_Frozen)
        m_Body->ApplyLinearImpulse({impulse.x, impulse.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody::OnEnabled()
{
    // A body that already has a world stays with it, even when a newer one has become current.
    if (PhysicsWorld* world = m_World ? m_World : PhysicsWorld::Current())
        world->EnableBody(*this);
}

void Rigidbody::OnDisabled()
{
    if (m_World)
        m_World->DisableBody(*this);
}

void Rigidbody::OnDestroyed()
{
    // Here the colliders are to be rebuilt once the body is gone, unlike in the destructor, which
    // passes false.
    if (m_World)
        m_World->DestroyBody(*this, true);
}

} // namespace engine
