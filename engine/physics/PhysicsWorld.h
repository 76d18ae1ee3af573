#pragma once
// The one physics world of the process, over Box2D. One world, not one per scene: scenes load additively and
// objects move between scenes (kept across loads, moved as roots), and things in different loaded scenes must
// still touch; the layer names and the collision matrix are project-wide too.
//
// The world keeps the bodies and colliders, steps them and answers queries; its ContactTracker keeps the pairs
// of colliders that touch and delivers their contacts after the step, ordered by the two colliders' creation
// order. Every component on the collider's object and, when the body sits on another object (a parent), every
// component on the body's object hears it, if active and enabled at that moment. Trigger enter and exit are
// reported for every pair whatever the body types. When a collider, its body or its object is disabled or
// destroyed, the exits of its pairs are delivered at once (or, when that happens during a delivery, right after
// the contact being delivered).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"

class b2World;
class b2Body;
class b2Shape;

namespace engine {

class Application;
class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    // The newest world becomes the current one, which colliders and bodies join when they are enabled.
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    // Room in the lists of bodies and colliders for as many as exist, called where
    // one is made: joining the world at its first activation (a pooled copy's first use, in the middle of
    // play) then grows nothing. Grown by half again at least.
    void ReserveBodies(std::size_t existing);
    void ReserveColliders(std::size_t existing);

    // Steps once per FixedStep stage of the application's frames (0.02 s of scaled time each; none at time
    // scale 0). Detach before the application goes.
    void AttachTo(Application& app);
    void Detach();

    // One step: bodies follow objects that code moved (a static one moved wakes the bodies it touches, before
    // and after, since Box2D updates no contact of a static and a sleeping body), Box2D steps, sensor pairs of
    // non-dynamic bodies are tested, moving bodies write their poses back, then the contacts are delivered.
    void Step(float seconds);
    unsigned long long StepCount() const { return m_StepCount; }

    Vec2 Gravity() const; // m/s²
    void SetGravity(Vec2 gravity);

    const PhysicsLayers& Layers() const { return m_Layers; }
    void SetLayerName(int layer, std::string name) { m_Layers.SetLayerName(layer, std::move(name)); }
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    // Per pair of colliders; ending the ignoring lets the pair touch again from the next step.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsCollisionIgnored(const Collider& a, const Collider& b) const;
    // The filter every contact and every sensor test goes through: layers, then ignored pairs.
    bool ShouldCollide(const Collider& a, const Collider& b) const;

    // Queries. Masks select the layers of the colliders' objects; triggers count unless excluded.
    // The nearest hit of a ray from origin along direction, up to distance.
    bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit& hit,
                 LayerMask mask = PhysicsLayers::DefaultRaycastLayers, bool includeTriggers = true);
    // One hit per collider, nearest first; when there are more than the buffer holds, the nearest ones.
    int RaycastAll(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit> hits,
                   LayerMask mask = PhysicsLayers::DefaultRaycastLayers, bool includeTriggers = true);
    // Colliders overlapping the shape, in creation order; when more than the buffer holds, the oldest ones.
    int OverlapCircle(Vec2 center, float radius, std::span<Collider*> results,
                      LayerMask mask = PhysicsLayers::DefaultRaycastLayers, bool includeTriggers = true);
    int OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::span<Collider*> results,
                   LayerMask mask = PhysicsLayers::DefaultRaycastLayers, bool includeTriggers = true);

    b2World& Native() { return *m_World; }

private:
    friend class Collider;
    friend class Rigidbody;
    class ContactTracker;
    class Filter;
    class JointGoodbyes;

    // The key of a pair of colliders: the older one's creation order in the high half.
    static std::uint64_t Key(const Collider& a, const Collider& b);

    // Colliders and bodies.
    void BuildCollider(Collider& collider);
    void ReleaseCollider(Collider& collider, bool reportExits);
    b2Body* EnsureBody(Rigidbody& body);
    void EnableBody(Rigidbody& body);
    void DisableBody(Rigidbody& body);
    void DestroyBody(Rigidbody& body, bool rebuildColliders);
    void Forget(Collider& collider);
    static Rigidbody* FindRigidbody(const SceneObject& object);
    void Refilter(Collider& collider);
    // Box2D makes the contacts of a body whose type changed only at the end of the next step, one step after
    // the world's own sensor test has let go of them; making them now keeps such a pair from exiting and
    // entering again.
    void FindNewContacts();

    // Transforms.
    void SyncBodiesFromObjects();
    void SyncObjectsFromBodies();
    // Wakes the bodies that the static body touched and those it overlaps now: Box2D updates a contact only
    // while one of its bodies is awake and not static.
    void WakeTouching(b2Body& body);

    int Overlap(const b2Shape& shape, std::span<Collider*> results, LayerMask mask, bool includeTriggers);

    std::unique_ptr<b2World> m_World;
    std::unique_ptr<ContactTracker> m_Contacts;
    std::unique_ptr<Filter> m_Filter;
    std::unique_ptr<JointGoodbyes> m_Goodbyes;
    PhysicsLayers m_Layers;
    std::vector<Collider*> m_Colliders; // built, in the order they joined
    std::vector<Rigidbody*> m_Bodies;
    std::unordered_set<std::uint64_t> m_Ignored;
    bool m_Stepping = false;
    unsigned long long m_StepCount = 0;
    Application* m_App = nullptr;
    std::size_t m_StageId = 0;
    // Reused by the queries, so a query allocates nothing once warm.
    std::vector<RaycastHit> m_HitScratch;
    std::vector<Collider*> m_ColliderScratch;
};

} // namespace engine
