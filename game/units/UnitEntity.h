#pragma once
// The model of one moving unit, the hero or an enemy: it owns the unit's health and walking state and moves
// the unit by setting its view's body velocity from a direction, shaped by the start and stop curves of its
// description, a speed modifier and a slow. The model and its view point at each other; the view may be
// destroyed under the model (a scene change, an enemy's own end), and every member that reads the view then
// falls back to a neutral value. Made by the unit factories; kept by the hero service or the enemy roster.
#include <memory>
#include <span>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/units/ICollision.h"
#include "game/units/ITransform.h"
#include "game/units/IUnitEntity.h"
#include "game/units/UnitView.h"

namespace durnhold {

class HealthChangeContext;
class HealthEntity;
class MobSizeTag;
class UnitDescription;

class UnitEntity : public IUnitEntity, public ITransform, public ICollision, public IHealthReceiver {
public:
    // Below this squared length a direction counts as no input.
    static constexpr float ZeroDirectionSqr = 9.9999994e-11f;

    // Health at full from the description, with its instant-kill flag; the view learns its entity.
    UnitEntity(UnitDescription& description, UnitView* view);
    ~UnitEntity() override;

    engine::Vec2 MovingDirection() const override { return m_MovingDirection; }
    std::span<const engine::ContactPoint> Contacts() override;
    std::span<const engine::Ref<Waypoint>> UnitWaypoints() const override;
    float MovingSpeedModifier() const override { return m_MovingSpeedModifier; }
    engine::Vec2 Velocity() const override;
    // Also the unit's name as a health receiver: C++ gives both interfaces one member, so a health record's
    // text names the unit.
    std::string_view Name() const override;
    bool IsDead() const override { return m_IsDead; }
    CollisionTriggerBase* Collision() const override;
    engine::Vec2 Position() const override;
    void SetPosition(engine::Vec2 position) override;
    void Move(engine::Vec2 direction) override;
    void RotateDirection(engine::Vec2 direction) override;
    void ReflectY(float value) override;
    void Stop() override;
    void Slow(float value) override { m_SlowPercent = value; }
    void SetMovingSpeedModifier(float value) override { m_MovingSpeedModifier = value; }
    void Tick() override;
    // Speed or distance at or below 0 would never reach the end and leave the unit disabled for good: such a
    // push ends at once and changes nothing.
    void Push(engine::Vec2 direction, float distance, float speed, engine::AnimationCurve curve) override;
    void SetActive(bool isActive) override;
    void SetState(std::string_view trigger) override;
    void SetState(std::string_view state, bool isState) override;
    void Destroy() override;

    // As a health receiver: no team.
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override { return m_Health.get(); }

    UnitView* View() const { return m_View.Get(); }
    UnitDescription& Description() const { return m_Description; }
    float SpawnTime() const { return m_SpawnTime; }      // s since the scene loaded, at creation
    MobSizeTag* SizeTag() const;                         // an enemy kind's size class; none for the hero
    bool IsOutline() const;
    void SetIsOutline(bool isOutline);
    // The first T on the view's object or its children; none without a view.
    template <class T>
    T* GetComponent() const
    {
        const UnitView* view = View();
        return view ? view->Owner().GetComponentInChildren<T>(/*includeInactive*/ true) : nullptr;
    }
    // Carries the item on the view, at its origin, unturned.
    void PickUp(engine::SceneObject& item);

    bool IsDisabled() const { return m_IsDisabled; }
    float SlowPercent() const { return m_SlowPercent; }
    float MovingTime() const { return m_MovingTime; }     // s along the start curve
    float StoppingTime() const { return m_StoppingTime; } // s along the stop curve
    engine::Vec2 LastDirection() const { return m_LastDirection; }

private:
    void Hit(const HealthChangeContext& context);
    engine::async::Routine PushRoutine(engine::Vec2 direction, float distance, float speed, engine::AnimationCurve curve);

    engine::Ref<UnitView> m_View;
    float m_SlowPercent = 0.0f; // a speed, despite its name
    bool m_IsDisabled = false;
    float m_MovingTime = 0.0f;
    float m_StoppingTime = 0.0f;
    engine::Vec2 m_LastDirection;
    bool m_IsDead = false;
    float m_MovingSpeedModifier = 0.0f;
    float m_SpawnTime = 0.0f;
    UnitDescription& m_Description;
    std::unique_ptr<HealthEntity> m_Health;
    engine::Vec2 m_MovingDirection;
};

} // namespace durnhold
