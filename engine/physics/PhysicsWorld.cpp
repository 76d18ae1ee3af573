/*
 * Ties scene objects to a Box2D world: builds bodies and fixtures for their components, steps the
 * simulation, and answers ray and overlap queries. A step pushes transforms changed by code into
 * Box2D, simulates, looks for sensor overlaps, writes the results back to the objects, and then
 * lets the contact tracker call handlers. The synced position and rotation kept on bodies and
 * colliders tell a move by code from one by the simulation. Handlers can change the scene, so code
 * that triggers a delivery holds references across it and looks things up again. Exits are queued
 * before fixtures go away, while the tracker can still read the collider's body.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {
namespace {
using box2d::ColliderOf;
using box2d::FromB2;
using box2d::ToB2;

// The world constructed last; its destructor clears this unless a newer world has taken over.
PhysicsWorld* g_Current = nullptr;
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr std::size_t ReservedQueryResults = 64;

// Reads the layer from the object, not the copy cached on the collider, so a query sees a layer
// change before the next step does. The layer must be within 0 to 31 for the shift.
bool InMask(LayerMask mask, const Collider& collider)
{
    return (mask & (LayerMask{1} << collider.Owner().Layer())) != 0;
}

// The object's scale as its colliders see it: the product of the local scales up the parent chain.
Vec2 WorldScale(const SceneObject& object)
{
    Vec2 scale{1.0f, 1.0f};
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // Absolute values drop mirroring: -2 under a parent of 3 gives 6.
        scale.x *= std::abs(o->LocalScale().x);
        scale.y *= std::abs(o->LocalScale().y);
    }
    return scale;
}
} // namespace

// Box2D's own filter knows 16 categories; the layer matrix has 32, so every pair is decided here.
class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& world) : m_World(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        const Collider* ca = ColliderOf(a);
        const Collider* cb = ColliderOf(b);
        if (!ca || !cb)
            return b2ContactFilter::ShouldCollide(a, b); // fixtures made directly on Box2D, e.g. by joints code
        return m_World.ShouldCollide(*ca, *cb);
    }

private:
    PhysicsWorld& m_World;
};

// Box2D frees the joints of a body it destroys; the springs on them must forget them.
class PhysicsWorld::JointGoodbyes final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override { SpringJoint::Forget(*joint); }
    void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld::PhysicsWorld()
    : m_World(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      m_Contacts(std::make_unique<ContactTracker>(*this)),
      m_Filter(std::make_unique<Filter>(*this)),
      m_Goodbyes(std::make_unique<JointGoodbyes>())
{
    // Box2D keeps plain pointers to these three; the world object owns them and has to outlive
    // their use.
    m_World->SetContactListener(m_Contacts.get());
    m_World->SetContactFilter(m_Filter.get());
    m_World->SetDestructionListener(m_Goodbyes.get());
    m_HitScratch.reserve(ReservedQueryResults);
    m_ColliderScratch.reserve(ReservedQueryResults);
    g_Current = this;
}

PhysicsWorld::~PhysicsWorld()
{
    // First of all, so the application's stage can no longer call Step on a world being torn down.
    Detach();
    SpringJoint::ForgetWorld(*this);
    // Whatever is still enabled lets go of its Box2D objects, which the world frees below.
    for (Collider* c : m_Colliders) {
        // The components outlive this world. Their pointers are cleared without destroying
        // fixtures and bodies one by one, since the whole Box2D world is freed at once.
        c->m_World = nullptr;
        c->m_Body = nullptr;
        c->m_OwnsBody = false;
        c->m_Rigidbody = nullptr;
        c->m_Fixtures.clear();
        c->m_IgnoredPairs = 0;
    }
    for (Rigidbody* rb : m_Bodies) {
        rb->m_World = nullptr;
        rb->m_Body = nullptr;
        rb->m_Colliders.clear();
    }
    // Unhooked before the world is freed, so it no longer refers to listeners that are owned
    // separately.
    m_World->SetContactListener(nullptr);
    m_World->SetContactFilter(nullptr);
    m_World.reset();
    if (g_Current == this)
        g_Current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_Current; }

namespace {
// Reserves for objects that exist but have not joined yet, growing by half at least and never
// below 64. A full capacity of 64 asked for 65 becomes 96, so one more object does not mean one
// more allocation.
template <class T>
void GrowAhead(std::vector<T>& list, std::size_t existing)
{
    if (existing > list.capacity())
        list.reserve(std::max<std::size_t>({existing, list.capacity() + list.capacity() / 2, 64}));
}
} // namespace

void PhysicsWorld::ReserveBodies(std::size_t existing) { GrowAhead(m_Bodies, existing); }

void PhysicsWorld::ReserveColliders(std::size_t existing) { GrowAhead(m_Colliders, existing); }

void PhysicsWorld::AttachTo(Application& app)
{
    // Attaching again, to the same application or another, must not leave the earlier stage
    // behind.
    Detach();
    m_App = &app;
    // The stage captures this world by pointer, which is why the destructor detaches. A time scale
    // of zero stops stepping; other scales do not change the length of a step.
    m_StageId = app.AddStage(FrameStage::FixedStep, [this] {
        if (Time::TimeScale() > 0.0f)
            Step(Time::FixedDeltaTime);
    });
}

void PhysicsWorld::Detach()
{
    // The stored pointer is compared with the running application before it is used, as that
    // application may be gone already.
    if (m_App && Application::Current() == m_App)
        m_App->RemoveStage(m_StageId);
    m_App = nullptr;
    m_StageId = 0;
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(m_World->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { m_World->SetGravity(ToB2(gravity)); }

// Gives the same key for either order of arguments. Sequences 7 and 3 give (3 << 32) | 7, so keys
// sort by the older collider first and then by the younger.
std::uint64_t PhysicsWorld::Key(const Collider& a, const Collider& b)
{
    const std::uint32_t lo = std::min(a.m_Sequence, b.m_Sequence);
    const std::uint32_t hi = std::max(a.m_Sequence, b.m_Sequence);
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// ---- filtering ----

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const
{
    // Uses the layer cached on each collider, which is refreshed when it is built and at the start
    // of a step.
    if (!m_Layers.Collide(a.m_Layer, b.m_Layer))
        return false;
    // The counts are a shortcut past the set lookup: an ignored pair has raised both, so a zero on
    // either side rules it out. The set has the last word, and a count that is too high costs just
    // the lookup.
    return a.m_IgnoredPairs == 0 || b.m_IgnoredPairs == 0 || !m_Ignored.contains(Key(a, b));
}

// Flags the existing contacts of the fixtures for filtering and has Box2D look for new pairs, both
// handled when the world next updates its contacts.
void PhysicsWorld::Refilter(Collider& collider)
{
    for (b2Fixture* f : collider.m_Fixtures)
        f->Refilter();
}

void PhysicsWorld::FindNewContacts()
{
    // The contact manager is handed out as const, hence the cast. While the world is locked,
    // during a step and its callbacks, nothing is done.
    if (!m_World->IsLocked())
        const_cast<b2ContactManager&>(m_World->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore)
{
    // Returns when the matrix already says what is asked: to ignore a pair that does not collide,
    // false == !true holds. This spares refiltering every collider of both layers.
    if (!PhysicsLayers::IsValid(a) || !PhysicsLayers::IsValid(b) || m_Layers.Collide(a, b) == !ignore)
        return;
    m_Layers.SetCollision(a, b, !ignore);
    for (Collider* c : m_Colliders)
        if (c->m_Layer == a || c->m_Layer == b)
            Refilter(*c);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    if (&a == &b)
        return;
    const std::uint64_t key = Key(a, b);
    if (ignore) {
        // A repeated ignore changes nothing, so a pair is counted once however often it is
        // ignored.
        if (!m_Ignored.insert(key).second)
            return;
        ++a.m_IgnoredPairs;
        ++b.m_IgnoredPairs;
    } else {
        if (m_Ignored.erase(key) == 0)
            return;
        a.m_IgnoredPairs = std::max(0, a.m_IgnoredPairs - 1);
        b.m_IgnoredPairs = std::max(0, b.m_IgnoredPairs - 1);
        // Box2D solves no contact between two sleeping bodies: two that came to rest inside each other would
        // stay so.
        for (Collider* c : {&a, &b})
            if (c->m_Body && c->m_Body->GetType() != b2_staticBody)
                c->m_Body->SetAwake(true);
    }
    // Box2D re-tests the pair in the next step: its contact ends, or a new one may begin.
    Refilter(a);
}

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const
{
    return m_Ignored.contains(Key(a, b));
}

// ---- colliders and bodies ----

Rigidbody* PhysicsWorld::FindRigidbody(const SceneObject& object)
{
    // Starts at the object itself and walks up, so the nearest body wins when several are nested.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody>(true))
            return rb;
    return nullptr;
}

b2Body* PhysicsWorld::EnsureBody(Rigidbody& rb)
{
    if (rb.m_Body)
        return rb.m_Body;
    // Checked apart from the Box2D body, so a component already listed with this world is not
    // added twice.
    if (rb.m_World != this) {
        rb.m_World = this;
        m_Bodies.push_back(&rb);
    }
    const SceneObject& owner = rb.Owner();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = ToB2(owner.Position());
    def.angle = owner.Rotation() * RadiansPerDegree;
    def.enabled = rb.IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.m_Body = m_World->CreateBody(&def);
    rb.ApplySettings();
    // Records the pose the body was created with, or the next step would take it for a move by
    // code.
    rb.m_SyncedPosition = owner.Position();
    rb.m_SyncedRotation = owner.Rotation();
    return rb.m_Body;
}

void PhysicsWorld::BuildCollider(Collider& c)
{
    // Box2D cannot create bodies or fixtures while it steps, so a call during a step leaves the
    // collider unbuilt.
    if (c.IsBuilt() || m_Stepping)
        return;
    // Joins the list before its shapes are known. A collider that turns out to have none stays
    // listed but unbuilt, and the loops over the list check for that.
    if (c.m_World != this) {
        c.m_World = this;
        m_Colliders.push_back(&c);
        m_Contacts->Reserve(m_Colliders.size());
    }
    Rigidbody* rb = FindRigidbody(c.Owner());
    // The object whose transform the body follows: the one with the Rigidbody if there is one,
    // otherwise the collider's own.
    const SceneObject& frame = rb ? rb->Owner() : c.Owner();
    b2Body* body = nullptr;
    if (rb) {
        body = EnsureBody(*rb);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(frame.Position());
        def.angle = frame.Rotation() * RadiansPerDegree;
        body = m_World->CreateBody(&def);
    }
    c.m_Body = body;
    c.m_OwnsBody = rb == nullptr;
    c.m_Rigidbody = rb;
    c.m_FramePosition = frame.Position();
    c.m_FrameRotation = frame.Rotation();
    const Vec2 scale = WorldScale(c.Owner());
    // A radius has a single factor, so the larger axis is used: a scale of (2, 3) gives 3.
    c.m_RadiusScale = std::max(scale.x, scale.y);
    c.m_Layer = c.Owner().Layer();

    b2FixtureDef def;
    def.density = c.m_Density;
    def.friction = c.m_Friction;
    def.restitution = c.m_Restitution;
    def.isSensor = c.m_IsTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.AddShapes(*body, def);

    // No shapes came out, so the attachment is undone. A static body made just for this collider
    // is destroyed; a Rigidbody's body is shared and stays.
    if (c.m_Fixtures.empty()) {
        if (c.m_OwnsBody)
            m_World->DestroyBody(body);
        c.m_Body = nullptr;
        c.m_OwnsBody = false;
        c.m_Rigidbody = nullptr;
        return;
    }
    // Done after the check for shapes, so the body's list holds built colliders only.
    if (rb)
        rb->m_Colliders.push_back(&c);
    // A sleeping body would not notice the new shape until something else woke it.
    if (body->GetType() == b2_staticBody)
        WakeTouching(*body);
    else
        body->SetAwake(true);
    c.m_SyncedPosition = frame.Position();
    c.m_SyncedRotation = frame.Rotation();
}

void PhysicsWorld::ReleaseCollider(Collider& c, bool reportExits)
{
    // Must come before the fixtures are destroyed and m_Rigidbody is cleared: the queued exits
    // copy the body from the collider.
    m_Contacts->ReportExits(c, reportExits);
    if (c.m_Body) {
        // Box2D ends the contacts of these fixtures now; their pairs are gone already, so nothing more is said.
        for (b2Fixture* f : c.m_Fixtures)
            c.m_Body->DestroyFixture(f);
        if (c.m_OwnsBody)
            m_World->DestroyBody(c.m_Body);
    }
    c.m_Fixtures.clear();
    if (c.m_Rigidbody)
        std::erase(c.m_Rigidbody->m_Colliders, &c);
    c.m_Body = nullptr;
    c.m_OwnsBody = false;
    c.m_Rigidbody = nullptr;
    // Last, when the collider is fully detached, because a handler may build, release or destroy
    // it. During a step the queue simply waits for the step's own delivery.
    if (reportExits)
        m_Contacts->Deliver();
}

void PhysicsWorld::Forget(Collider& c)
{
    // Pairs are dropped without queuing exits.
    ReleaseCollider(c, false);
    if (c.m_IgnoredPairs > 0) {
        for (auto it = m_Ignored.begin(); it != m_Ignored.end();) {
            // Undoes Key: the high half is the older sequence, and the cast keeps the low half.
            const auto lo = static_cast<std::uint32_t>(*it >> 32), hi = static_cast<std::uint32_t>(*it);
            it = lo == c.m_Sequence || hi == c.m_Sequence ? m_Ignored.erase(it) : std::next(it);
        }
        // The partners' counts are left as they are; ShouldCollide then does a lookup that finds
        // nothing.
        c.m_IgnoredPairs = 0;
    }
    std::erase(m_Colliders, &c);
    c.m_World = nullptr;
}

void PhysicsWorld::EnableBody(Rigidbody& rb)
{
    b2Body* body = EnsureBody(rb);
    const SceneObject& owner = rb.Owner();
    // The Box2D body is kept while disabled, so the object may have moved since it was last
    // synced.
    if (owner.Position() != rb.m_SyncedPosition || owner.Rotation() != rb.m_SyncedRotation) {
        body->SetTransform(ToB2(owner.Position()), owner.Rotation() * RadiansPerDegree);
        rb.m_SyncedPosition = owner.Position();
        rb.m_SyncedRotation = owner.Rotation();
    }
    if (!body->IsEnabled())
        body->SetEnabled(true);
    // Colliders below that were built before this body existed (or on a body further up) move onto it. Mostly
    // there are none (a body enabled with its object builds its colliders after it): look before collecting,
    // so enabling a body again allocates nothing.
    const auto anyToMove = [&](const auto& self, const SceneObject& o) -> bool {
        for (const auto& component : o.Components())
            if (auto* c = dynamic_cast<Collider*>(component.get());
                c && !c->IsDestroyed() && c->IsBuilt() && c->m_Rigidbody != &rb && FindRigidbody(c->Owner()) == &rb)
                return true;
        // A lambda cannot call itself by name, so it receives itself as self to walk down the
        // children.
        for (const SceneObject* child : o.Children())
            if (self(self, *child))
                return true;
        return false;
    };
    if (!anyToMove(anyToMove, owner))
        return;
    std::vector<Collider*> below;
    owner.GetComponentsInChildren(below, true);
    // Held as references, because each release below delivers exits whose handlers may destroy
    // colliders still waiting in this list.
    std::vector<Ref<Collider>> moving;
    for (Collider* c : below)
        if (c->IsBuilt() && c->m_Rigidbody != &rb && FindRigidbody(c->Owner()) == &rb)
            moving.emplace_back(c);
    for (auto& ref : moving) {
        if (Collider* c = ref.Get()) {
            ReleaseCollider(*c, true);
            // Asked after the release, as a handler may have switched the collider off.
            if (c->IsActiveAndEnabled())
                BuildCollider(*c);
        }
    }
}

void PhysicsWorld::DisableBody(Rigidbody& rb)
{
    if (!rb.m_Body || !rb.m_Body->IsEnabled())
        return;
    // Queued before the body is disabled. Disabling makes Box2D end the contacts, and the tracker
    // then finds no pairs for them and adds nothing.
    for (Collider* c : rb.m_Colliders)
        m_Contacts->ReportExits(*c, true);
    rb.m_Body->SetEnabled(false);
    // Waits until the body is disabled, so handlers see the finished state.
    m_Contacts->Deliver();
}

void PhysicsWorld::DestroyBody(Rigidbody& rb, bool rebuildColliders)
{
    if (rb.m_Body) {
        // A copy, because ReleaseCollider removes entries from the body's own list, and handlers
        // may destroy colliders on the way.
        std::vector<Ref<Collider>> colliders(rb.m_Colliders.begin(), rb.m_Colliders.end());
        for (auto& ref : colliders)
            if (Collider* c = ref.Get())
                ReleaseCollider(*c, rebuildColliders);
        // Tested again because handlers may have run during the releases above.
        if (rb.m_Body)
            m_World->DestroyBody(rb.m_Body);
        rb.m_Body = nullptr;
        if (rebuildColliders)
            for (auto& ref : colliders)
                if (Collider* c = ref.Get(); c && c->IsActiveAndEnabled())
                    BuildCollider(*c); // onto its own static body, or a body further up
    }
    std::erase(m_Bodies, &rb);
    rb.m_Colliders.clear();
    rb.m_World = nullptr;
}

// ---- stepping ----

void PhysicsWorld::SyncBodiesFromObjects()
{
    for (Rigidbody* rb : m_Bodies) {
        b2Body* body = rb->m_Body;
        if (!body || !body->IsEnabled())
            continue;
        const SceneObject& owner = rb->Owner();
        const Vec2 p = owner.Position();
        const float r = owner.Rotation();
        // Compared with the last synced pose, not with Box2D's: a move made by the simulation
        // updated that pose too and is not pushed back. Moving by code is a jump to the new place,
        // without velocity.
        if (p != rb->m_SyncedPosition || r != rb->m_SyncedRotation) {
            body->SetTransform(ToB2(p), r * RadiansPerDegree);
            if (body->GetType() == b2_staticBody)
                WakeTouching(*body);
            else
                body->SetAwake(true);
            rb->m_SyncedPosition = p;
            rb->m_SyncedRotation = r;
        }
    }
    for (Collider* c : m_Colliders) {
        if (!c->IsBuilt())
            continue;
        // Colliders on a Rigidbody move with its body, handled above; here only those with a
        // static body of their own need it.
        if (c->m_OwnsBody) {
            const SceneObject& owner = c->Owner();
            const Vec2 p = owner.Position();
            const float r = owner.Rotation();
            if (p != c->m_SyncedPosition || r != c->m_SyncedRotation) {
                c->m_Body->SetTransform(ToB2(p), r * RadiansPerDegree);
                WakeTouching(*c->m_Body);
                c->m_SyncedPosition = p;
                c->m_SyncedRotation = r;
            }
        }
        // Layer changes are picked up here, so contacts follow them from the next step on.
        if (const int layer = c->Owner().Layer(); layer != c->m_Layer) {
            c->m_Layer = layer;
            Refilter(*c);
        }
    }
}

void PhysicsWorld::WakeTouching(b2Body& body)
{
    // Box2D updates a contact only while one of its bodies is awake and not static: a sleeping body would
    // never hear that a static one arrived or left.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    // The contact list covers bodies touched at the old place. This query finds bodies near the
    // new one, with which no contact exists yet.
    const b2Transform& xf = body.GetTransform();
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, xf, child);
            box2d::QueryProxies(*m_World, box, [&](b2Fixture& other, int) {
                if (b2Body* near = other.GetBody(); near != &body && near->GetType() != b2_staticBody)
                    near->SetAwake(true);
            });
        }
    }
}

void PhysicsWorld::SyncObjectsFromBodies()
{
    for (Rigidbody* rb : m_Bodies) {
        b2Body* body = rb->m_Body;
        // The solver does not move sleeping or static bodies, so their objects are left alone.
        if (!body || !body->IsEnabled() || !body->IsAwake() || body->GetType() == b2_staticBody)
            continue;
        SceneObject& owner = rb->Owner();
        owner.SetPosition(FromB2(body->GetPosition()));
        owner.SetRotation(body->GetAngle() / RadiansPerDegree);
        // What the object reports back, so rounding through a parent is not taken for a move by code.
        rb->m_SyncedPosition = owner.Position();
        rb->m_SyncedRotation = owner.Rotation();
    }
}

void PhysicsWorld::Step(float seconds)
{
    // Written as a negated comparison so NaN is refused too. The other two tests stop a handler or
    // callback from starting a step inside a step or a delivery.
    if (!(seconds > 0.0f) || m_Stepping || m_Contacts->Delivering())
        return;
    // While set, BuildCollider does nothing and the tracker holds its deliveries back.
    m_Stepping = true;
    SyncBodiesFromObjects();
    m_World->Step(seconds, VelocityIterations, PositionIterations);
    // Raised before the overlap pass, which uses the count as the stamp of this step.
    ++m_StepCount;
    m_Contacts->TestSensorOverlaps();
    // Comes before delivery, so handlers read the positions the step arrived at.
    SyncObjectsFromBodies();
    m_Contacts->EvaluatePairs();
    // Has to be cleared first, or Deliver would return at once and leave the queue full.
    m_Stepping = false;
    m_Contacts->Deliver();
    SpringJoint::AfterStep(*this, seconds);
}

// ---- queries ----

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit& hit, LayerMask mask, bool includeTriggers)
{
    // Cleared up front, so a refused ray or a miss leaves no old result in the caller's struct.
    hit = {};
    const Vec2 d = direction.Normalized();
    // Refuses zero, negative, NaN and infinite distances, and a direction without length.
    if (!(distance > 0.0f) || !std::isfinite(distance) || d.SqrLength() == 0.0f)
        return false;
    // Colliders of other layers are left out before their shapes are tested.
    const auto accept = [mask, includeTriggers](b2Fixture& f) {
        const Collider* c = ColliderOf(&f);
        return c && (includeTriggers || !f.IsSensor()) && InMask(mask, *c);
    };
    const auto report = [&hit, distance](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        Collider* c = ColliderOf(f);
        // Equal fractions go to the older collider, so the result does not depend on the order in
        // which Box2D visits fixtures. A fraction of 0.4 on a ray of 10 gives a distance of 4.
        if (!hit.collider || fraction < hit.fraction || (fraction == hit.fraction && c->Sequence() < hit.collider->Sequence()))
            hit = {c, FromB2(point), FromB2(normal), fraction * distance, fraction};
        return fraction;
    };
    box2d::RayCastFiltered(*m_World, ToB2(origin), ToB2(origin + d * distance), accept, report);
    return hit.collider != nullptr;
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit> hits, LayerMask mask, bool includeTriggers)
{
    const Vec2 d = direction.Normalized();
    if (hits.empty() || !(distance > 0.0f) || !std::isfinite(distance) || d.SqrLength() == 0.0f)
        return 0;
    // The scratch list keeps its capacity between queries, so repeated rays stop allocating once
    // it has grown enough.
    m_HitScratch.clear();
    struct All final : b2RayCastCallback {
        std::vector<RaycastHit>& found;
        LayerMask mask;
        bool triggers;
        float length;
        All(std::vector<RaycastHit>& v, LayerMask m, bool t, float l) : found(v), mask(m), triggers(t), length(l) {}
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override
        {
            Collider* c = ColliderOf(f);
            // Returning -1 tells Box2D to pass over this fixture and go on with the ray unchanged.
            if (!c || (!triggers && f->IsSensor()) || !InMask(mask, *c))
                return -1.0f;
            const RaycastHit h{c, FromB2(point), FromB2(normal), fraction * length, fraction};
            // A ray crosses a chain loop at several edges: keep the collider's nearest point only.
            auto same = std::find_if(found.begin(), found.end(), [&](const RaycastHit& e) { return e.collider == c; });
            if (same == found.end())
                found.push_back(h);
            else if (fraction < same->fraction)
                *same = h;
            // Returning 1 leaves the ray at full length, so hits beyond this one are still
            // reported.
            return 1.0f;
        }
    } callback(m_HitScratch, mask, includeTriggers, distance);
    m_World->RayCast(&callback, ToB2(origin), ToB2(origin + d * distance));
    std::sort(m_HitScratch.begin(), m_HitScratch.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->Sequence() < y.collider->Sequence();
    });
    // Cut after sorting, so the nearest hits are kept: five found with room for three gives the
    // first three, and 3 is returned.
    const std::size_t n = std::min(hits.size(), m_HitScratch.size());
    std::copy_n(m_HitScratch.begin(), n, hits.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::Overlap(const b2Shape& shape, std::span<Collider*> results, LayerMask mask, bool includeTriggers)
{
    if (results.empty())
        return 0;
    m_ColliderScratch.clear();
    // The query shape already has world coordinates, hence the identity transform. Only child 0 is
    // tested, so the shape must have a single child, as circles and polygons do.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    box2d::QueryProxies(*m_World, box, [&](b2Fixture& f, int child) {
        Collider* c = ColliderOf(&f);
        if (!c || (!includeTriggers && f.IsSensor()) || !InMask(mask, *c))
            return;
        // A collider with several fixtures or children is listed once. One whose first child
        // failed the exact test is not listed yet, so its other children still get their turn.
        if (std::find(m_ColliderScratch.begin(), m_ColliderScratch.end(), c) != m_ColliderScratch.end())
            return;
        if (b2TestOverlap(&shape, 0, f.GetShape(), child, identity, f.GetBody()->GetTransform()))
            m_ColliderScratch.push_back(c);
    });
    std::sort(m_ColliderScratch.begin(), m_ColliderScratch.end(),
              [](const Collider* x, const Collider* y) { return x->Sequence() < y->Sequence(); });
    // Sorted oldest first before the cut, so a span that is too short keeps the oldest colliders.
    const std::size_t n = std::min(results.size(), m_ColliderScratch.size());
    std::copy_n(m_ColliderScratch.begin(), n, results.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::span<Collider*> results, LayerMask mask, bool includeTriggers)
{
    // The negated comparison refuses NaN along with zero and negative radii.
    if (!(radius > 0.0f) || !std::isfinite(radius))
        return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    return Overlap(circle, results, mask, includeTriggers);
}

int PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::span<Collider*> results, LayerMask mask, bool includeTriggers)
{
    // SetAsBox takes half extents, and a negative size counts like a positive one: (4, -2) gives 2
    // and 1. A box with no width or height finds nothing.
    const float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
    if (!(hx > 0.0f) || !(hy > 0.0f) || !std::isfinite(hx) || !std::isfinite(hy))
        return 0;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, ToB2(center), angleDegrees * RadiansPerDegree);
    return Overlap(box, results, mask, includeTriggers);
}

} // namespace engine
