/*
 * Drives a unit through its view and keeps its walking state and its death flag. A direction given
 * to Move becomes a speed, and the view receives the velocity and the facing; Tick refreshes the
 * cached position. Push and SetActive share one disabled flag, and Move returns early while it is
 * set. Health events come back through Hit, which can mark the unit dead, as Destroy does. Methods
 * look the view up anew because it can vanish while the model lives on.
 */
#include "game/units/UnitEntity.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/units/UnitDescription.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

UnitEntity::UnitEntity(UnitDescription& description, UnitView* view)
    : m_View(view),
      m_SpawnTime(static_cast<float>(engine::Time::TimeSinceLevelLoad())),
      m_Description(description),
      m_Health(std::make_unique<HealthEntity>(description.Health, description.Health, 0.0f, description.IsInstantKillable))
{
    if (view)
        view->SetEntity(this);
    m_Health->OnChanged.Add(this, &UnitEntity::Hit);
    // The killing change raises OnDeath instead of OnChanged: a unit killed by a hit must still learn it.
    m_Health->OnDeath.Add(this, &UnitEntity::Hit);
}

// Defined here, where HealthEntity is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
UnitEntity::~UnitEntity() = default;

std::span<const engine::ContactPoint> UnitEntity::Contacts()
{
    UnitView* view = View();
    return view ? view->Contacts() : std::span<const engine::ContactPoint>{};
}

std::span<const engine::Ref<Waypoint>> UnitEntity::UnitWaypoints() const
{
    const UnitView* view = View();
    return view ? std::span<const engine::Ref<Waypoint>>(view->Waypoints) : std::span<const engine::Ref<Waypoint>>{};
}

engine::Vec2 UnitEntity::Velocity() const
{
    const UnitView* view = View();
    return view ? view->Velocity() : engine::Vec2{};
}

std::string_view UnitEntity::Name() const
{
    const UnitView* view = View();
    return view ? std::string_view(view->Owner().Name()) : std::string_view();
}

CollisionTriggerBase* UnitEntity::Collision() const
{
    const UnitView* view = View();
    return view ? view->TriggerBase() : nullptr;
}

engine::Vec2 UnitEntity::Position() const
{
    const UnitView* view = View();
    return view ? view->Position() : engine::Vec2{};
}

void UnitEntity::SetPosition(engine::Vec2 position)
{
    if (UnitView* view = View())
        view->SetPosition(position);
}

// With acceleration curves each call advances the curve time by one frame's delta, so the method
// expects one call per frame; a second call in the same frame would run the curves twice as fast.
void UnitEntity::Move(engine::Vec2 direction)
{
    if (m_IsDisabled)
        return;
    float factor = 1.0f;
    const bool isZero = direction.SqrLength() < ZeroDirectionSqr;
    if (m_Description.IsUsedAcceleration) {
        const engine::AnimationCurve& start = m_Description.StartMovingAcceleration;
        const engine::AnimationCurve& stop = m_Description.EndMovingAcceleration;
        const float frame = engine::Time::DeltaTime();
        if (!isZero && !start.Keys().empty()) {
            // Read before the time advances, so the first step takes the curve at 0; the clamp
            // then holds the time at the curve's length.
            factor = start.Evaluate(m_MovingTime);
            m_MovingTime = std::clamp(m_MovingTime + frame, 0.0f, start.Length());
            m_StoppingTime = 0.0f;
            m_LastDirection = direction;
        } else if (isZero && !stop.Keys().empty()) {
            // The stop curve is read backwards, from its last key toward 0, while the unit coasts on.
            m_MovingTime = 0.0f;
            const float length = stop.Length();
            // With a length of 0.5 s and frames of 0.02 s the first read is at 0.48, the next at
            // 0.46, and after 0.5 s it stays at 0.
            m_StoppingTime = std::clamp(m_StoppingTime + frame, 0.0f, length);
            factor = stop.Evaluate(length - m_StoppingTime);
            // The input is zero by now, so the unit coasts along the last real direction.
            direction = m_LastDirection;
        }
    }
    const engine::Vec2 normal = direction.Normalized();
    const float walking = m_Description.MovementSpeed;
    // With a walking speed of 4, a modifier of 0.5 and a factor of 1 the speed is 6. A slow of 2
    // leaves 4 and a slow of 7 is cut to 0. A negative slow gives no boost, because the smaller of
    // speed and left is taken.
    const float speed = factor * (walking + walking * m_MovingSpeedModifier);
    const float left = speed - m_SlowPercent;
    const float effective = left < 0.0f ? 0.0f : std::min(speed, left);
    if (!(effective > 0.0f))
        direction = {};
    m_MovingDirection = direction;
    if (UnitView* view = View()) {
        view->SetVelocity(normal * effective);
        // The facing follows the input even when a slow holds the unit still.
        view->RenderMove(normal);
    }
}

void UnitEntity::RotateDirection(engine::Vec2 direction)
{
    UnitView* view = View();
    if (!view)
        return;
    const engine::Vec2 towards = direction.Normalized() - Position();
    const float angle = std::atan2(towards.y, towards.x) * 180.0f / std::numbers::pi_v<float>;
    // Finds the remainder to the nearest quarter turn: 100 reduces to 10 and gives 90, -60 reduces
    // to 30 and gives -90. Exactly 45 is left as it is and gives 0.
    float reduced = angle;
    while (reduced > 45.0f)
        reduced -= 90.0f;
    while (reduced < -45.0f)
        reduced += 90.0f;
    view->Owner().SetRotation(angle - reduced);
}

void UnitEntity::ReflectY(float value)
{
    if (UnitView* view = View()) {
        engine::Vec2 scale = view->Owner().LocalScale();
        scale.y = value;
        view->Owner().SetLocalScale(scale);
    }
}

void UnitEntity::Stop()
{
    if (UnitView* view = View()) {
        view->SetVelocity({});
        view->RenderMove({});
    }
}

void UnitEntity::Tick()
{
    if (UnitView* view = View())
        view->UpdatePosition();
}

void UnitEntity::Push(engine::Vec2 direction, float distance, float speed, engine::AnimationCurve curve)
{
    // The negated comparisons reject NaN as well.
    if (!(distance > 0.0f) || !(speed > 0.0f))
        return;
    engine::async::Scheduler::Main().Start(*this, PushRoutine(direction, distance, speed, std::move(curve)));
}

// Owned by the unit, so it ends with it; the view may go meanwhile.
engine::async::Routine UnitEntity::PushRoutine(engine::Vec2 direction, float distance, float speed, engine::AnimationCurve curve)
{
    const engine::Vec2 normal = direction.Normalized();
    // From here Move returns early, so walking input cannot overwrite the push's velocity.
    m_IsDisabled = true;
    float progress = 0.0f;
    while (true) {
        if (UnitView* view = View())
            view->SetVelocity(normal * curve.Evaluate(progress) * speed);
        co_await engine::async::WaitForFixedUpdate{};
        // Progress grows by the share of the distance that full speed covers in one physics step:
        // a distance of 2, a speed of 10 and a step of 0.02 s add 0.1, so the push lasts about ten
        // steps. The curve scales the velocity but not the progress, so values below 1 shorten the
        // way travelled, not the time.
        progress += speed * engine::Time::FixedDeltaTime / distance;
        if (progress >= 1.0f) {
            // The last velocity stays; the unit walks again.
            m_IsDisabled = false;
            co_return;
        }
    }
}

void UnitEntity::SetActive(bool isActive)
{
    m_IsDisabled = !isActive;
    UnitView* view = View();
    if (!view)
        return;
    std::vector<engine::SpriteRenderer*> renderers;
    // Inactive children are included, so a sprite switched on later already has the matching
    // alpha.
    view->Owner().GetComponentsInChildren(renderers, /*includeInactive*/ true);
    for (engine::SpriteRenderer* renderer : renderers) {
        engine::Color color = renderer->GetColor();
        color.a = isActive ? 1.0f : 0.0f;
        renderer->SetColor(color);
    }
}

void UnitEntity::SetState(std::string_view trigger)
{
    if (UnitView* view = View())
        if (engine::Animator* animator = view->Animator.Get())
            animator->SetTrigger(trigger);
}

void UnitEntity::SetState(std::string_view state, bool isState)
{
    if (UnitView* view = View())
        if (engine::Animator* animator = view->Animator.Get())
            animator->SetBool(state, isState);
}

void UnitEntity::Destroy()
{
    // The object lasts until the frame ends, so a second call in the same frame can still find the
    // view and must not destroy it again.
    if (UnitView* view = View())
        if (!view->Owner().IsDestroyed())
            view->OwnerScene().Destroy(view->Owner());
    m_IsDead = true;
}

MobSizeTag* UnitEntity::SizeTag() const { return m_Description.SizeTag(); }

bool UnitEntity::IsOutline() const
{
    const UnitView* view = View();
    const engine::SpriteRenderer* renderer = view ? view->OutlineRenderer.Get() : nullptr;
    return renderer && renderer->GetMaterialFloat(UnitView::OutlineParameter) > 0.0f;
}

void UnitEntity::SetIsOutline(bool isOutline)
{
    const UnitView* view = View();
    if (engine::SpriteRenderer* renderer = view ? view->OutlineRenderer.Get() : nullptr)
        renderer->SetMaterialFloat(UnitView::OutlineParameter, isOutline ? 1.0f : 0.0f);
}

void UnitEntity::PickUp(engine::SceneObject& item)
{
    UnitView* view = View();
    if (!view)
        return;
    // Parented first, because the local position and rotation set next are relative to the parent.
    item.SetParent(&view->Owner(), /*keepWorld*/ false);
    item.SetLocalPosition({});
    item.SetLocalRotation(0.0f);
}

void UnitEntity::Hit(const HealthChangeContext&)
{
    UnitView* view = View();
    const engine::Vec2 at = view ? view->Owner().Position() : engine::Vec2{};
    AdvancedAudioManager::Play(m_Description.HitSound, AudioContext(at, /*is3D*/ true), /*forceCancellation*/ true);
    if (view)
        if (engine::Animator* animator = view->Animator.Get())
            animator->SetTrigger("OnHit");
    if (!m_Health->IsAlive())
        m_IsDead = true;
}

} // namespace durnhold
