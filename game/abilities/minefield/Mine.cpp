/*
 * Carries one mine from creation to removal. CreateMine sets its stats, Throw starts a flight that
 * OnUpdate advances, and Land runs the callback and then Deploy. Arming means activating the
 * trigger child, which happens on leaving the deploy state, or at once without an animator.
 * Detonate can come from a contact or from a caller and starts a coroutine; m_IsDetonationStarted
 * keeps it to one run and stops the zone from being activated again.
 */
#include "game/abilities/minefield/Mine.h"

#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitViewCollider.h"

namespace durnhold {

Mine* Mine::CreateMine(const MinefieldDescription& description, InjectedCreatingPrefabsFactory& factory)
{
    if (!description.MinePrefab) {
        Log::e(description.AssetPath() + ": no MinePrefab; no mine is thrown");
        return nullptr;
    }
    Mine* mine = factory.Instantiate<Mine>(*description.MinePrefab, engine::Vec2{}, 0.0f, nullptr);
    // SetStat works on m_Trigger, which OnCreated fills in, so it has to come after the mine's
    // creation.
    if (mine)
        mine->SetStat(description.TriggerRadius, description.ExplosionDelay);
    return mine;
}

engine::SceneObject* Mine::TriggerObject() const
{
    return DetonationTriggerPath.empty() ? nullptr : Owner().FindChild(DetonationTriggerPath);
}

engine::SceneObject* Mine::FxObject() const { return DetonationFxPath.empty() ? nullptr : Owner().FindChild(DetonationFxPath); }

Trigger* Mine::DetonationTrigger() const { return m_Trigger.Get(); }

void Mine::OnCreated()
{
    m_Animator = Owner().GetComponent<engine::Animator>();
    if (engine::SceneObject* zone = TriggerObject())
        m_Trigger = zone->GetComponent<Trigger>();
    if (engine::SceneObject* fx = FxObject())
        fx->SetActive(false);
}

// Withdraws the contact handler and asks a pending detonation delay to stop, as the coroutine uses
// this mine's members.
void Mine::OnDestroyed()
{
    if (Trigger* trigger = m_Trigger.Get())
        trigger->RemoveHandlerEnter(this);
    m_Trigger.Reset();
    if (m_DetonationDelayToken.stop_possible())
        m_DetonationDelayToken.request_stop();
}

void Mine::SetStat(float triggerRadius, float explosionDelay)
{
    // Stored before the trigger check, so a mine without a trigger still has its delay when
    // Detonate is called directly.
    m_ExplosionDelay = explosionDelay;
    Trigger* trigger = m_Trigger.Get();
    if (!trigger) {
        Log::e("Mine: the mine's template has no Trigger at \"" + DetonationTriggerPath + "\"; it never arms");
        return;
    }
    if (auto* circle = dynamic_cast<engine::CircleCollider*>(trigger->Collider()))
        circle->SetRadius(triggerRadius);
    trigger->Owner().SetActive(false);
    // Removing first keeps the handler from being registered twice when the stats are set again.
    trigger->RemoveHandlerEnter(this);
    trigger->SetHandlerEnter(this);
}

engine::Vec2 Mine::Position() const { return Owner().Position(); }

// Looks at the whole hierarchy, so an active zone under an inactive mine does not count as armed.
bool Mine::IsArmed() const
{
    const engine::SceneObject* zone = TriggerObject();
    return zone && zone->ActiveInHierarchy();
}

void Mine::Throw(engine::Vec2 startPosition, engine::Vec2 finalPosition, float time, std::function<void()> onDeployCallback)
{
    Owner().SetPosition(startPosition);
    m_DeployPosition = finalPosition;
    m_OnDeployCallback = std::move(onDeployCallback);
    m_Start = startPosition;
    m_FlightTime = time;
    m_Time = 0.0f;
    // No flight time lands the mine at once: the curve's parameter t / time would be NaN.
    if (!(time > 0.0f)) {
        Land();
        return;
    }
    m_IsFlying = true;
    PlaceOnCurve(0.0f);
}

// The three weights add up to 1 for any u. From (0, 0) to (0, 8) the control point is (-2, 4), and
// at u = 0.5 the weights 0.25, 0.5 and 0.25 give (-1, 4): the mine swings out by half of BulgeX.
void Mine::PlaceOnCurve(float u)
{
    // A quadratic curve through a control point two units out from the wall at mid-height.
    const engine::Vec2 p0 = m_Start;
    const engine::Vec2 p1{m_Start.x - BulgeX, m_Start.y + (m_DeployPosition.y - m_Start.y) * 0.5f};
    const engine::Vec2 p2 = m_DeployPosition;
    const float a = (1.0f - u) * (1.0f - u);
    const float b = 2.0f * u * (1.0f - u);
    const float c = u * u;
    Owner().SetPosition(p0 * a + p1 * b + p2 * c);
}

void Mine::OnUpdate()
{
    // Handled before the flight check, because a mine that has landed must show its blast too. A
    // negative width means nothing is pending, while 0 is a valid width.
    if (m_PendingFxWidth >= 0.0f) {
        if (engine::SceneObject* fx = FxObject()) {
            fx->SetActive(true);
            if (auto* sprite = fx->GetComponent<engine::SpriteRenderer>()) {
                const engine::Vec2 size = sprite->Size();
                sprite->SetSize({m_PendingFxWidth, size.y});
            }
            // Shifts the effect left by half its width: a width of 6 puts it at x = -3.
            fx->SetLocalPosition({-m_PendingFxWidth * 0.5f, 0.0f});
        }
        m_PendingFxWidth = -1.0f;
    }
    if (!m_IsFlying)
        return;
    m_Time += engine::Time::DeltaTime();
    // Landing sets the exact end position, so a long frame cannot carry the mine past the end of
    // the curve.
    if (m_Time > m_FlightTime)
        Land();
    else
        PlaceOnCurve(m_Time / m_FlightTime);
}

void Mine::Land()
{
    m_IsFlying = false;
    Owner().SetPosition(m_DeployPosition);
    // The callback is taken out of the member before it is called, so it runs at most once per
    // throw and may set a new one.
    if (auto callback = std::exchange(m_OnDeployCallback, nullptr))
        callback();
    Deploy();
}

// With an animator this only starts the deploy animation; the zone is activated later by
// OnAnimatorExitState.
void Mine::Deploy()
{
    if (m_Animator) {
        m_Animator->SetTrigger(DeployAnimatorTrigger);
        return;
    }
    // Without an animator there is no deploy state to wait for.
    if (engine::SceneObject* zone = TriggerObject(); zone && !m_IsDetonationStarted)
        zone->SetActive(true);
}

void Mine::OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    if (&animator != m_Animator)
        return;
    if (state.IsTag(DeployAnimationTag)) {
        // A detonation may begin while the deploy state is still playing, and leaving that state
        // must not arm the mine again.
        if (engine::SceneObject* zone = TriggerObject(); zone && !m_IsDetonationStarted)
            zone->SetActive(true);
    } else if (state.IsTag(DetonateAnimationTag)) {
        Remove();
    }
}

// Only a contact with this mine's own trigger counts, and only from a collider that leads to a
// living unit.
void Mine::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (&trigger != static_cast<CollisionTriggerBase*>(m_Trigger.Get()) || m_IsDetonationStarted)
        return;
    const auto* unitCollider = collision.Owner().GetComponent<UnitViewCollider>();
    const UnitEntity* unit = unitCollider ? unitCollider->Unit() : nullptr;
    if (!unit || unit->IsDead())
        return;
    Detonate(false);
}

void Mine::Detonate(bool isSilent)
{
    if (m_IsDetonationStarted)
        return;
    m_IsDetonationStarted = true;
    m_IsFlying = false; // a mine set off in flight stays where it is
    // A mine set off in flight never lands, so its landing callback is dropped unrun.
    m_OnDeployCallback = nullptr;
    if (engine::SceneObject* zone = TriggerObject())
        zone->SetActive(false);
    m_Detonation = DetonateAfter(isSilent);
}

// Waits, then starts the look and raises the event. The delay is cut to whole milliseconds: 0.25 s
// gives 250, while anything under one millisecond skips the wait.
engine::async::Task<void> Mine::DetonateAfter(bool isSilent)
{
    m_DetonationDelayToken = std::stop_source();
    const int milliseconds = static_cast<int>(m_ExplosionDelay * 1000.0f);
    if (milliseconds > 0)
        co_await engine::async::Delay(milliseconds / 1000.0, m_DetonationDelayToken.get_token());
    // The wait is over, so the source is swapped for one without a stop state and OnDestroyed
    // finds nothing to stop.
    m_DetonationDelayToken = std::stop_source(std::nostopstate);
    if (m_Animator)
        m_Animator->SetTrigger(DetonateAnimatorTrigger);
    if (!isSilent)
        OnDetonated.Raise(*this);
    // Without an animator no detonation state will end and remove the mine, so it goes here, after
    // the listeners have received it.
    if (!m_Animator)
        Remove();
}

// Negative and NaN distances become 0, so they cannot be mistaken for the -1 that marks nothing
// pending.
void Mine::RenderExplosion(float explosionDistance) { m_PendingFxWidth = explosionDistance > 0.0f ? explosionDistance : 0.0f; }

void Mine::Remove() { Owner().OwnerScene().Destroy(Owner()); }

} // namespace durnhold
