#pragma once
// The scene side of a unit, the hero's or an enemy's: the component on the unit's object that carries its
// body, animator, contact relay, colliders, outline sprite and waypoints, and points back at the unit model.
// Template fields cannot name other components, so the view takes all of these from its own object and its
// children when it is created: a template lists the view after them. It caches its position only when asked
// (UpdatePosition), so the hero's cache moves with the hero service's tick and an enemy's when its steps ask.
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/units/IUnitView.h"
#include "game/units/health/IHealthView.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class CollisionTriggerBase;
class UnitEntity;
class Waypoint;

class UnitView : public engine::Component,
                 public engine::assets::Describable,
                 public IUnitView,
                 public IHealthView,
                 public ICollisionTriggerEnter,
                 public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(UnitView)

    // The outline sprite's material float: above 0 draws the outline.
    static constexpr std::string_view OutlineParameter = "Outline";

    bool RotateToMoveDirection = false; // the view mirrors on x to face the way it moves

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<CollisionTriggerBase> Trigger;
    std::vector<engine::Ref<engine::Collider>> Colliders;
    engine::Ref<engine::SpriteRenderer> OutlineRenderer;
    std::vector<engine::Ref<Waypoint>> Waypoints;

    UnitEntity* Entity() const;
    void SetEntity(UnitEntity* entity);

    engine::Vec2 InternalPosition() const { return m_InternalPosition; }
    // The cache takes the object's x and y.
    void UpdatePosition();
    CollisionTriggerBase* TriggerBase() const;

    // Allocates only when the colliders touch more points than ever before.
    std::span<const engine::ContactPoint> Contacts() override;
    // The cached position.
    engine::Vec2 Position() const override;
    // Moves the object (and its body with it) and the cache.
    void SetPosition(engine::Vec2 position) override;
    // Zero without a body; setting does nothing without one.
    engine::Vec2 Velocity() const override;
    void SetVelocity(engine::Vec2 velocity) override;
    // An impulse on the body.
    void Push(engine::Vec2 direction) override;
    // Faces the way of a move with a horizontal part, when RotateToMoveDirection is set.
    void RenderMove(engine::Vec2 direction) override;

    IHealthReceiver* Receiver() const override;
    HealthEntity* Health() const override;

    // The view listens on its relay for as long as it exists; contacts mean nothing to it.
    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override {}
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override {}

    template <class V>
    void Describe(V& v)
    {
        v("RotateToMoveDirection", RotateToMoveDirection);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Ref<UnitEntity> m_Entity;
    engine::Vec2 m_InternalPosition;
    std::vector<engine::ContactPoint> m_Contacts; // reused by every Contacts call
    engine::Ref<CollisionTriggerBase> m_Registered;
};

} // namespace durnhold
