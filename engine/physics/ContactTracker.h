#pragma once
// The contacts of the physics world: the pairs of colliders that touch, found by Box2D while it steps and by
// the world's own overlap pass for sensors on bodies that are not dynamic (Box2D makes no contact between two
// such bodies), and the queue of enters and exits they give, delivered to the components after the step.
//
// A pair is entered and left in the tracker before anything is delivered, so what a handler does, throwing
// included, never changes which enters and exits are owed: every enter keeps its exit. A handler that throws
// is reported in one line and the other listeners and contacts go on.
#include <box2d/b2_world_callbacks.h>

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;
class SceneObject;
struct Collision;

class PhysicsWorld::ContactTracker final : public b2ContactListener {
public:
    explicit ContactTracker(PhysicsWorld& world);
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // Box2D's contacts, while the world steps.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After Box2D's step: the sensor pairs of bodies that are not dynamic.
    void TestSensorOverlaps();
    // Queues the enters and exits of the pairs that changed, in the colliders' creation order.
    void EvaluatePairs();
    // Ends every pair of the collider; with enqueue, the exits owed are queued.
    void ReportExits(Collider& collider, bool enqueue);
    // Makes room for the pairs and queued contacts of this many colliders, so that contacts beginning in later
    // frames allocate nothing: called when a collider joins the world, a frame that makes one anyway.
    void Reserve(std::size_t colliders);
    // Delivers the queue. A delivery that is running takes what is queued meanwhile, and a step delivers once
    // it is done, so this does nothing while either runs.
    void Deliver();
    bool Delivering() const { return m_Delivering; }

private:
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

    struct Pair {
        Collider* a = nullptr; // the older collider
        Collider* b = nullptr;
        int touching = 0;      // Box2D contacts of the two colliders that touch
        bool overlapping = false; // found by the overlap pass
        std::uint64_t overlapStep = 0;
        bool trigger = false;
        bool reported = false; // enter queued, exit owed
        bool touched = false;  // touched since the last evaluation
        bool dirty = false;
        int pointCount = 0;
        ContactPoint points[2]; // normal from a toward b, captured when the contact began
        Vec2 relativeVelocity;  // b minus a
    };

    struct Pending {
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA; // as the pair ended: a collider that went away has left its body already
        Ref<Rigidbody> bodyB;
        int pointCount = 0;
        ContactPoint points[2];
        Vec2 relativeVelocity;
    };

    using PairMap = std::unordered_map<std::uint64_t, Pair>;

    Pair& PairFor(Collider& x, Collider& y, bool trigger);
    // Ends a pair; its node is kept for the next one, so a pair that begins allocates nothing while spares last.
    void Drop(PairMap::iterator it);
    void MarkDirty(std::uint64_t key, Pair& pair);
    void Enqueue(Kind kind, const Pair& pair);
    void DeliverToSide(const Pending& pending, bool sideA);
    // Calls the component's hook; a failure is reported and goes no further.
    static void Notify(Component& component, const Ref<SceneObject>& owner, Kind kind, Collider& other,
                       const Collision& collision);
    // From inside a handler that failed: names the hook, the component's type and its object.
    static void ReportFailure(const std::type_info& type, const Ref<SceneObject>& owner, Kind kind);

    PhysicsWorld& m_World;
    PairMap m_Pairs;
    std::vector<PairMap::node_type> m_SpareNodes; // made ahead by Reserve, and kept from pairs that ended
    std::size_t m_Capacity = 0;                   // pairs the map and the spares have room for
    std::vector<std::uint64_t> m_Dirty;       // pairs to evaluate after the step
    std::vector<std::uint64_t> m_OverlapKeys; // pairs the overlap pass found
    std::vector<std::uint64_t> m_KeyScratch;
    std::vector<Pending> m_Queue;
    bool m_Delivering = false;
};

} // namespace engine
