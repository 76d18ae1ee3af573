/*
 * Ties a collider's life to its Box2D fixtures: enabling has the physics world build them,
 * disabling releases them. Changes of trigger or offset rebuild the shape, while density, friction
 * and restitution are patched onto the live fixtures. Shapes reach the body through AddFixture,
 * which fills m_Fixtures, the list that the material setters, Bounds and GetContacts rely on.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Relaxed order is enough where it is used: the numbers must only be distinct and rising.
std::atomic<std::uint32_t> g_NextSequence{1};
std::size_t g_Existing = 0; // colliders made and not yet gone

// Counter-clockwise for positive degrees with y up: (1, 0) turned by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees)
{
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

Collider::Collider() : m_Sequence(g_NextSequence.fetch_add(1, std::memory_order_relaxed))
{
    // Room for the usual one shape, taken where the collider is made: building it later, at its first
    // activation (a pooled copy's first use), then has nothing to grow.
    m_Fixtures.reserve(1);
    ++g_Existing;
    // Passes the total of existing colliders, this one included, not an increment.
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->ReserveColliders(g_Existing);
}

Collider::~Collider()
{
    --g_Existing;
    // Normally released when disabled; this covers a collider dropped without its hooks running.
    if (m_World)
        m_World->Forget(*this);
}

void Collider::OnEnabled()
{
    // The world registers the collider the first time it builds it.
    if (PhysicsWorld* world = m_World ? m_World : PhysicsWorld::Current())
        world->BuildCollider(*this);
}

void Collider::OnDisabled()
{
    if (m_World)
        m_World->ReleaseCollider(*this, true);
}

void Collider::OnDestroyed()
{
    // The fixtures are released before the world forgets the collider.
    if (m_World) {
        m_World->ReleaseCollider(*this, true);
        m_World->Forget(*this);
    }
}

void Collider::Rebuild()
{
    // Comes before the enabled check, so a disabled collider also loses any shape it still has.
    if (m_World)
        m_World->ReleaseCollider(*this, true);
    if (!IsActiveAndEnabled())
        return;
    if (PhysicsWorld* world = m_World ? m_World : PhysicsWorld::Current())
        world->BuildCollider(*this);
}

void Collider::SetIsTrigger(bool trigger)
{
    if (m_IsTrigger == trigger)
        return;
    m_IsTrigger = trigger;
    Rebuild(); // a pair's kind is fixed when it begins: end the old ones cleanly
}

void Collider::SetOffset(Vec2 offset)
{
    m_Offset = offset;
    Rebuild();
}

void Collider::SetDensity(float density)
{
    m_Density = density;
    for (b2Fixture* f : m_Fixtures)
        f->SetDensity(density);
    // Box2D does not recompute a body's mass when a fixture's density changes, so it is asked to
    // here.
    if (m_Body && !m_Fixtures.empty())
        m_Body->ResetMassData();
}

void Collider::SetFriction(float friction)
{
    m_Friction = friction;
    // Box2D mixes friction when a contact begins, so contacts that already exist keep their old
    // value.
    for (b2Fixture* f : m_Fixtures)
        f->SetFriction(friction);
}

void Collider::SetRestitution(float restitution)
{
    m_Restitution = restitution;
    for (b2Fixture* f : m_Fixtures)
        f->SetRestitution(restitution);
}

Vec2 Collider::ToBody(Vec2 local) const
{
    // Goes to world space, then undoes the body's pose. With the frame at (10, 0) turned by 90
    // degrees, world point (10, 2) becomes (0, 2) after the subtraction and (2, 0) after the turn
    // back.
    return Rotate(Owner().TransformPoint(local) - m_FramePosition, -m_FrameRotation);
}

void Collider::AddFixture(b2Body& body, const b2FixtureDef& def, const b2Shape& shape)
{
    b2FixtureDef copy = def;
    copy.shape = &shape;
    // CreateFixture clones the shape, so callers can pass one from their stack.
    m_Fixtures.push_back(body.CreateFixture(&copy));
}

void Collider::ReportBadShape(std::string_view what) const
{
    Logger::Warning("Collider on '" + Owner().Name() + "': " + std::string(what) + "; it takes no part in physics");
}

Rect Collider::Bounds() const
{
    if (m_Fixtures.empty()) {
        const Vec2 p = Owner().Position();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    b2Vec2 lower(0.0f, 0.0f), upper(0.0f, 0.0f);
    bool first = true;
    const b2Transform& xf = m_Body->GetTransform();
    for (const b2Fixture* f : m_Fixtures) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB part;
            shape->ComputeAABB(&part, xf, child);
            // The first part replaces the zero start value; merging with it would stretch the box
            // to the world origin, so a shape from 5 to 6 would read as 0 to 6.
            lower = first ? part.lowerBound : b2Min(lower, part.lowerBound);
            upper = first ? part.upperBound : b2Max(upper, part.upperBound);
            first = false;
        }
    }
    return {lower.x, lower.y, upper.x - lower.x, upper.y - lower.y};
}

int Collider::GetContacts(std::span<ContactPoint> out) const
{
    if (!m_Body || m_Fixtures.empty())
        return 0;
    int written = 0;
    for (b2ContactEdge* edge = m_Body->GetContactList(); edge && written < static_cast<int>(out.size()); edge = edge->next) {
        b2Contact* c = edge->contact;
        // Box2D also lists pairs whose bounding boxes merely overlap, so touching has to be
        // checked; sensors have no contact points to give.
        if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            continue;
        auto* ca = reinterpret_cast<Collider*>(c->GetFixtureA()->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider*>(c->GetFixtureB()->GetUserData().pointer);
        if (ca != this && cb != this)
            continue; // another collider on the same body
        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B; ours points toward this collider.
        const float sign = ca == this ? -1.0f : 1.0f;
        const int count = c->GetManifold()->pointCount;
        for (int i = 0; i < count && written < static_cast<int>(out.size()); ++i) {
            ContactPoint& p = out[static_cast<size_t>(written++)];
            p.point = {manifold.points[i].x, manifold.points[i].y};
            p.normal = {manifold.normal.x * sign, manifold.normal.y * sign};
            p.separation = manifold.separations[i];
            // The entry names the other party as collider and this one as otherCollider.
            p.collider = ca == this ? cb : ca;
            p.otherCollider = const_cast<Collider*>(this);
        }
    }
    return written;
}

} // namespace engine
