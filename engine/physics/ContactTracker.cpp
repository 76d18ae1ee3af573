/*
 * Turns Box2D's begin and end callbacks, plus an overlap test for sensors, into enter and exit
 * calls on components. While the world steps, a callback just updates the state kept for a pair of
 * colliders and marks the pair dirty. After the step TestSensorOverlaps adds its findings,
 * EvaluatePairs compares the dirty pairs with what was last reported and queues the difference,
 * and Deliver calls the handlers for both sides. That order matters: the overlap result feeds the
 * evaluation, and handlers run once the world has finished stepping. Queued entries hold
 * references instead of pointers, so a collider destroyed by an earlier handler is noticed and
 * skipped.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/FailureText.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
using box2d::ColliderOf;
using box2d::FromB2;

constexpr std::size_t ReservedContacts = 256;
// Room for an average of four touching neighbours a collider (each pair has two colliders) beyond the first
// ReservedContacts pairs; a whole night of a wave peaks far below either.
constexpr std::size_t PairsPerCollider = 2;

// Compares the handles and resolves neither reference.
bool SameRef(const Ref<SceneObject>& a, const Ref<SceneObject>& b) { return a.Handle() == b.Handle(); }

} // namespace

PhysicsWorld::ContactTracker::ContactTracker(PhysicsWorld& world) : m_World(world) { Reserve(0); }

void PhysicsWorld::ContactTracker::Reserve(std::size_t colliders)
{
    // The larger figure wins; they are not added. 128 colliders need 2 * 128 = 256, which the
    // constructor's reserve covers already, so growth starts with the 129th: 258 is asked for, 256
    // + 128 = 384 is taken, and that lasts up to 192 colliders.
    const std::size_t capacity = std::max(ReservedContacts, PairsPerCollider * colliders);
    if (capacity <= m_Capacity)
        return;
    // Grown by half again at least, so a world filling up collider by collider reserves now and then.
    m_Capacity = std::max(capacity, m_Capacity + m_Capacity / 2);
    // For an unordered_map this makes room for buckets only; the nodes themselves come from the
    // spares made below.
    m_Pairs.reserve(m_Capacity);
    m_SpareNodes.reserve(m_Capacity);
    // Each pair queues an enter and an exit at most before the queue is delivered.
    m_Queue.reserve(2 * m_Capacity);
    // The dirty flag keeps a live pair from being listed twice, so one slot a pair is enough.
    m_Dirty.reserve(m_Capacity);
    m_OverlapKeys.reserve(m_Capacity);
    m_KeyScratch.reserve(m_Capacity);
    // Nodes are made in a map of their own and moved over: keys of this one are never disturbed.
    PairMap maker;
    // The keys here are placeholders that PairFor overwrites. Live pairs count toward the target:
    // with 10 pairs and 246 spares, growing to 384 makes 128 nodes.
    for (std::uint64_t key = 0; m_Pairs.size() + m_SpareNodes.size() < m_Capacity; ++key)
        m_SpareNodes.push_back(maker.extract(maker.try_emplace(key).first));
}

// ---- pairs ----

PhysicsWorld::ContactTracker::Pair& PhysicsWorld::ContactTracker::PairFor(Collider& x, Collider& y, bool trigger)
{
    const std::uint64_t key = Key(x, y);
    // A known pair comes back as it stands; trigger is read for a new pair only.
    if (auto it = m_Pairs.find(key); it != m_Pairs.end())
        return it->second;
    PairMap::iterator it;
    if (m_SpareNodes.empty()) {
        // Out of spares: this insertion allocates a node.
        it = m_Pairs.try_emplace(key).first;
    } else {
        PairMap::node_type node = std::move(m_SpareNodes.back());
        m_SpareNodes.pop_back();
        // The key of an extracted node may be changed, unlike that of an element still in the map.
        // The value is reset as well, because a recycled node still holds the counters and flags
        // of the pair that ended.
        node.key() = key;
        node.mapped() = Pair{};
        it = m_Pairs.insert(std::move(node)).position;
    }
    Pair& pair = it->second;
    // The older collider becomes a, matching the high half of the key. Stored normals, relative
    // velocity and the order of delivery all build on this.
    const bool xFirst = x.m_Sequence < y.m_Sequence;
    pair.a = xFirst ? &x : &y;
    pair.b = xFirst ? &y : &x;
    pair.trigger = trigger;
    return pair;
}

// Extracting unlinks the node without freeing it. The iterator, and any Pair reference taken from
// it, must not be used afterwards.
void PhysicsWorld::ContactTracker::Drop(PairMap::iterator it) { m_SpareNodes.push_back(m_Pairs.extract(it)); }

// Lists the pair once, however many contacts change during the step; EvaluatePairs clears the
// flag.
void PhysicsWorld::ContactTracker::MarkDirty(std::uint64_t key, Pair& pair)
{
    if (pair.dirty)
        return;
    pair.dirty = true;
    m_Dirty.push_back(key);
}

void PhysicsWorld::ContactTracker::BeginContact(b2Contact* contact)
{
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* x = ColliderOf(fa);
    Collider* y = ColliderOf(fb);
    // Skips fixtures without a collider and two fixtures of the same collider. EndContact makes
    // the same test, so the begins and ends that are counted match.
    if (!x || !y || x == y)
        return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    Pair& pair = PairFor(*x, *y, trigger);
    // Colliders may have several fixtures. When a collider of two boxes lands on a floor the count
    // goes to 1, then 2; one enter is reported, and the exit waits until both contacts have ended.
    ++pair.touching;
    // Stays set when the contact ends within the same step, which is how EvaluatePairs learns of a
    // brief touch.
    pair.touched = true;
    if (!pair.trigger && !pair.reported) {
        // The enter carries the points of the contact that began it.
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // When fixture A belongs to the younger collider, the normal is turned to run from a
        // toward b: (0, 1) is stored as (0, -1).
        const float sign = pair.a == x ? 1.0f : -1.0f; // Box2D's normal points from fixture A to fixture B
        const b2Vec2 normal = sign * manifold.normal;
        pair.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < pair.pointCount; ++i) {
            pair.points[i].point = FromB2(manifold.points[i]);
            pair.points[i].normal = FromB2(normal);
            pair.points[i].separation = manifold.separations[i];
        }
        // Without a manifold point, the velocities are compared at the centre of mass of fixture
        // A's body.
        const b2Vec2 at = pair.pointCount > 0 ? manifold.points[0] : fa->GetBody()->GetWorldCenter();
        b2Body* bodyA = pair.a == x ? fa->GetBody() : fb->GetBody();
        b2Body* bodyB = pair.a == x ? fb->GetBody() : fa->GetBody();
        // Velocity at the point includes the spin of the bodies. With a at rest and b falling at 3
        // m/s, this stores (0, -3).
        pair.relativeVelocity = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at));
    }
    MarkDirty(Key(*x, *y), pair);
}

void PhysicsWorld::ContactTracker::EndContact(b2Contact* contact)
{
    Collider* x = ColliderOf(contact->GetFixtureA());
    Collider* y = ColliderOf(contact->GetFixtureB());
    if (!x || !y || x == y)
        return;
    const std::uint64_t key = Key(*x, *y);
    auto it = m_Pairs.find(key);
    if (it == m_Pairs.end())
        return; // the pair already ended with a collider that went away
    if (it->second.touching > 0)
        --it->second.touching;
    // The pair is kept even at a count of zero: EvaluatePairs still has to queue its exit before
    // dropping it.
    MarkDirty(key, it->second);
}

void PhysicsWorld::ContactTracker::TestSensorOverlaps()
{
    // Step raises the count before this pass, so the first stamp is 1 and differs from the 0 a new
    // pair starts with.
    const std::uint64_t stamp = m_World.m_StepCount;
    const b2World& native = *m_World.m_World;
    for (Collider* s : m_World.m_Colliders) {
        // Sensors on dynamic bodies are left to Box2D, which makes contacts for them itself.
        if (!s->m_IsTrigger || !s->IsBuilt() || !s->m_Body->IsEnabled() || s->m_Body->GetType() == b2_dynamicBody)
            continue;
        const b2Transform& xfS = s->m_Body->GetTransform();
        for (b2Fixture* fs : s->m_Fixtures) {
            const b2Shape* shapeS = fs->GetShape();
            for (int childS = 0; childS < shapeS->GetChildCount(); ++childS) {
                b2AABB box;
                shapeS->ComputeAABB(&box, xfS, childS);
                // The box query gives candidates whose bounding boxes meet; b2TestOverlap below
                // decides on the real shapes.
                box2d::QueryProxies(native, box, [&](b2Fixture& fo, int childO) {
                    Collider* o = ColliderOf(&fo);
                    b2Body* bodyO = fo.GetBody();
                    if (!o || o == s || bodyO == s->m_Body || bodyO->GetType() == b2_dynamicBody)
                        return; // pairs with a dynamic body are Box2D's own contacts
                    if (o->m_IsTrigger && o->m_Sequence < s->m_Sequence)
                        return; // two such sensors: the older one tests the pair
                    if (!m_World.ShouldCollide(*s, *o))
                        return;
                    const std::uint64_t key = Key(*s, *o);
                    if (auto it = m_Pairs.find(key); it != m_Pairs.end() && it->second.overlapStep == stamp)
                        return; // already found through another child
                    if (!b2TestOverlap(shapeS, childS, fo.GetShape(), childO, xfS, bodyO->GetTransform()))
                        return;
                    Pair& pair = PairFor(*s, *o, true);
                    pair.overlapStep = stamp;
                    // Only the start of an overlap marks the pair. While it lasts, the fresh stamp
                    // alone keeps it from being ended below.
                    if (!pair.overlapping) {
                        pair.overlapping = true;
                        pair.touched = true;
                        m_OverlapKeys.push_back(key);
                        MarkDirty(key, pair);
                    }
                });
            }
        }
    }
    // Pairs the test did not find this time have stopped overlapping.
    std::size_t kept = 0;
    for (std::uint64_t key : m_OverlapKeys) {
        auto it = m_Pairs.find(key);
        // ReportExits may have dropped the pair since; its key is weeded out here.
        if (it == m_Pairs.end() || !it->second.overlapping)
            continue;
        if (it->second.overlapStep != stamp) {
            it->second.overlapping = false;
            MarkDirty(key, it->second);
            continue;
        }
        // Compacts in place, which works because kept is never ahead of the key being read. Of
        // three keys with the second one stale, the third moves to slot 1 and the list shrinks to
        // 2.
        m_OverlapKeys[kept++] = key;
    }
    m_OverlapKeys.resize(kept);
}

void PhysicsWorld::ContactTracker::EvaluatePairs()
{
    // Keys put the older collider in the high half: sorting them gives the colliders' creation order,
    // whatever order Box2D found the contacts in.
    std::sort(m_Dirty.begin(), m_Dirty.end());
    for (std::uint64_t key : m_Dirty) {
        auto it = m_Pairs.find(key);
        // The pair was dropped by ReportExits after it was marked.
        if (it == m_Pairs.end())
            continue;
        Pair& pair = it->second;
        pair.dirty = false;
        const bool now = pair.touching > 0 || pair.overlapping;
        const Kind enter = pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
        const Kind exit = pair.trigger ? Kind::TriggerExit : Kind::CollisionExit;
        // A reported pair that parted and met again within the step matches no branch, so its
        // listeners hear nothing.
        if (now && !pair.reported) {
            Enqueue(enter, pair);
            pair.reported = true;
        } else if (!now && pair.reported) {
            Enqueue(exit, pair);
            pair.reported = false;
        } else if (!now && pair.touched) {
            Enqueue(enter, pair); // began and ended within one step
            Enqueue(exit, pair);
        }
        pair.touched = false;
        // Comes last because pair refers into the node that is given up. Only touching or
        // overlapping pairs stay in the map.
        if (!now)
            Drop(it);
    }
    m_Dirty.clear();
}

void PhysicsWorld::ContactTracker::ReportExits(Collider& collider, bool enqueue)
{
    // Keys are collected first, since dropping pairs while walking the map would break the
    // iteration. Sorting them then makes the exits independent of hash order.
    m_KeyScratch.clear();
    for (auto& [key, pair] : m_Pairs)
        if (pair.a == &collider || pair.b == &collider)
            m_KeyScratch.push_back(key);
    std::sort(m_KeyScratch.begin(), m_KeyScratch.end());
    for (std::uint64_t key : m_KeyScratch) {
        auto it = m_Pairs.find(key);
        // A pair whose enter was not queued owes no exit. Keys left behind in the dirty and
        // overlap lists are skipped later, when their lookup fails.
        if (enqueue && it->second.reported)
            Enqueue(it->second.trigger ? Kind::TriggerExit : Kind::CollisionExit, it->second);
        Drop(it);
    }
}

// ---- the queue and its delivery ----

void PhysicsWorld::ContactTracker::Enqueue(Kind kind, const Pair& pair)
{
    Pending p;
    p.kind = kind;
    p.a = Ref<Collider>(pair.a);
    p.b = Ref<Collider>(pair.b);
    // Read now, so the collider must still be attached to its body when an exit is queued.
    p.bodyA = pair.a->m_Rigidbody;
    p.bodyB = pair.b->m_Rigidbody;
    // The other kinds leave pointCount at 0, which is why an exit shows no contacts.
    if (kind == Kind::CollisionEnter) {
        p.pointCount = pair.pointCount;
        for (int i = 0; i < pair.pointCount; ++i)
            p.points[i] = pair.points[i];
        p.relativeVelocity = pair.relativeVelocity;
    }
    m_Queue.push_back(p);
}

void PhysicsWorld::ContactTracker::Deliver()
{
    if (m_Delivering || m_World.m_Stepping)
        return;
    m_Delivering = true;
    // Clears the queue and lifts the flag on the way out, also when an exception leaves the loop.
    struct Reset {
        ContactTracker& t;
        ~Reset()
        {
            t.m_Queue.clear();
            t.m_Delivering = false;
        }
    } reset{*this};
    // The size is read again on each turn, so entries queued by handlers are delivered by this
    // same loop.
    for (std::size_t i = 0; i < m_Queue.size(); ++i) {
        const Pending pending = m_Queue[i]; // a copy: handlers may queue more and move the vector
        DeliverToSide(pending, true);
        DeliverToSide(pending, false);
    }
}

void PhysicsWorld::ContactTracker::DeliverToSide(const Pending& pending, bool sideA)
{
    const Ref<Collider>& ownRef = sideA ? pending.a : pending.b;
    const Ref<Collider>& otherRef = sideA ? pending.b : pending.a;
    Collider* own = ownRef.Get();
    Collider* other = otherRef.Get();
    // Checked for each side, because handlers of the first side may have destroyed either
    // collider.
    if (!own || !other)
        return;

    Collision collision;
    const bool isCollision = pending.kind == Kind::CollisionEnter || pending.kind == Kind::CollisionExit;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = own;
        collision.rigidbody = (sideA ? pending.bodyB : pending.bodyA).Get();
        // Stored from a toward b; each side sees the velocity of the other and a normal pointing at itself.
        collision.relativeVelocity = sideA ? pending.relativeVelocity : -pending.relativeVelocity;
        collision.contactCount = pending.pointCount;
        for (int i = 0; i < pending.pointCount; ++i) {
            ContactPoint& p = collision.contacts[i];
            p = pending.points[i];
            // With a as a floor and b as a box on it, the stored normal (0, 1) becomes (0, -1) for
            // the floor and stays (0, 1) for the box.
            p.normal = sideA ? -p.normal : p.normal;
            p.collider = other;
            p.otherCollider = own;
        }
    }

    // The collider's own object hears first, then the object of its body. When both are the same
    // object the second slot stays empty, so no component is called twice.
    Ref<SceneObject> targets[2] = {Ref<SceneObject>(&own->Owner()), {}};
    if (Rigidbody* body = (sideA ? pending.bodyA : pending.bodyB).Get())
        if (Ref<SceneObject> bodyObject(&body->Owner()); !SameRef(bodyObject, targets[0]))
            targets[1] = bodyObject;

    for (const Ref<SceneObject>& target : targets) {
        SceneObject* object = target.Get();
        if (!object)
            continue;
        const std::size_t count = object->Components().size(); // components added by a handler wait
        for (std::size_t i = 0; i < count; ++i) {
            // A handler may have unloaded a scene: look everything up again before each call.
            object = target.Get();
            // Also covers components removed by a handler, which would leave the index past the
            // end.
            if (!object || i >= object->Components().size() || !ownRef.Get() || !otherRef.Get())
                break;
            Component* c = object->Components()[i].get();
            if (c->IsActiveAndEnabled())
                Notify(*c, target, pending.kind, *other, collision);
        }
    }
}

void PhysicsWorld::ContactTracker::Notify(Component& c, const Ref<SceneObject>& owner, Kind kind, Collider& other,
                                          const Collision& collision)
{
    const std::type_info& type = typeid(c); // read now: a handler may take its own component with it
    try {
        switch (kind) {
        case Kind::TriggerEnter: c.OnTriggerEnter(other); break;
        case Kind::TriggerExit: c.OnTriggerExit(other); break;
        case Kind::CollisionEnter: c.OnCollisionEnter(collision); break;
        case Kind::CollisionExit: c.OnCollisionExit(collision); break;
        }
    } catch (...) {
        ReportFailure(type, owner, kind);
    }
}

void PhysicsWorld::ContactTracker::ReportFailure(const std::type_info& type, const Ref<SceneObject>& owner, Kind kind)
{
    // Starts as the name for CollisionExit, so that case below has nothing to set.
    const char* hook = "OnCollisionExit";
    switch (kind) {
    case Kind::TriggerEnter: hook = "OnTriggerEnter"; break;
    case Kind::TriggerExit: hook = "OnTriggerExit"; break;
    case Kind::CollisionEnter: hook = "OnCollisionEnter"; break;
    case Kind::CollisionExit: break;
    }
    std::string line = std::string(hook) + " of " + async::ReadableTypeName(type);
    // The handler may have destroyed its own object; the line then goes out without a name.
    if (const SceneObject* object = owner.Get())
        line += " on \"" + object->Name() + "\"";
    Logger::Error(line + " failed: " + async::FailureText(std::current_exception()));
}

} // namespace engine
