/*
 * Runs one explosion from Blow until its object goes back to the pool. Blow arms the zone and sets
 * the two deadlines, enter reports deal the damage, and the update closes the zone and removes the
 * object when their times come. The end of the tagged animator state can remove it as well. All
 * ways out meet in Remove, which acts once per Blow, so the same object can be blown again later.
 */
#include "game/spider/projectiles/Explosion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/contacts/Trigger.h"
#include "game/spider/effects/FxExplosion.h"
#include "game/spider/projectiles/ExplosionDescription.h"
#include "game/spider/projectiles/HealthReceiverLookup.h"
#include "game/units/health/HealthActions.h"

namespace durnhold {

void Explosion::OnCreated()
{
    // The trigger may sit on the explosion's own object or on a child named "Zone"; the own object
    // wins.
    m_Trigger = Owner().GetComponent<Trigger>();
    if (!m_Trigger)
        if (engine::SceneObject* zone = Owner().FindChild("Zone"))
            m_Trigger = zone->GetComponent<Trigger>();
    m_Fx = Owner().GetComponentInChildren<durnhold::FxExplosion>(true);
    m_Animator = Owner().GetComponentInChildren<engine::Animator>(true);
    if (Trigger* trigger = m_Trigger.Get())
        trigger->SetHandlerEnter(this);
    if (m_Animator)
        m_Animator->OnStateExit.Add(engine::Ref<Explosion>(this), [this](const engine::AnimatorStateInfo& s) { OnStateExit(s); });
}

void Explosion::OnDestroyed()
{
    if (Trigger* trigger = m_Trigger.Get())
        trigger->RemoveHandlerEnter(this);
    m_Trigger.Reset();
}

void Explosion::Blow(const ExplosionDescription& description, float damage, float radius)
{
    // Only the address is kept, so the description must outlive the explosion; enter reports read
    // its layer mask later.
    m_Description = &description;
    m_Damage = damage;
    m_Radius = radius;
    // A copy back from the pool plays its animation from the start; the state it leaves here is not its end.
    if (m_Animator)
        if (const engine::AnimatorController* controller = m_Animator->Controller(); controller && !controller->States.empty())
            m_Animator->Play(controller->DefaultState.empty() ? controller->States.front().Name : controller->DefaultState);
    // Set after Play, so a state exit raised by that call finds the explosion not live and does
    // not remove it.
    m_Live = true;
    // Opened before the trigger is enabled, because the enter handler drops whatever arrives while
    // this is false.
    m_ZoneOpen = true;
    if (Trigger* trigger = m_Trigger.Get()) {
        trigger->Enable(); // a copy from the pool may have closed its zone last time
        if (auto* circle = dynamic_cast<engine::CircleCollider*>(trigger->Collider()); circle && circle->Radius() != radius)
            circle->SetRadius(radius);
    }
    const double now = engine::Time::RealTime();
    // With a Lifetime of 1.0 and a zone time of 0.4, a blow at 20.0 closes the zone at 20.4 and
    // removes the object at 21.0. The value -1 switches a deadline off.
    m_RemoveAt = DestroyAfterAnimationComplete ? -1.0 : now + description.Lifetime;
    m_CloseZoneAt = description.LifetimeDamageZone > 0.0f ? now + description.LifetimeDamageZone : -1.0;
    if (m_Fx)
        m_Fx->BlowUp(radius);
}

void Explosion::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!m_ZoneOpen || !m_Description || !LayerMaskExtensions::Contains(m_Description->Layer, collision))
        return;
    const engine::Vec2 at = Owner().Position();
    IHealthReceiver* receiver = HealthReceiverLookup::Find(collision.Owner(), at);
    // No team is passed as the source of the damage, and a missing or dead receiver is skipped.
    if (HealthReceiverLookup::IsAlive(receiver))
        HealthActions::Damage(static_cast<TeamTag*>(nullptr), receiver, m_Damage, at);
}

void Explosion::OnUpdate()
{
    if (!m_Live)
        return;
    const double now = engine::Time::RealTime();
    if (m_CloseZoneAt >= 0.0 && now >= m_CloseZoneAt)
        CloseZone();
    if (m_RemoveAt >= 0.0 && now >= m_RemoveAt)
        Remove();
}

void Explosion::CloseZone()
{
    m_CloseZoneAt = -1.0;
    // The flag stops the damage even where there is no trigger to disable or a report still comes
    // in.
    m_ZoneOpen = false;
    if (Trigger* trigger = m_Trigger.Get())
        trigger->Disable();
}

void Explosion::OnStateExit(const engine::AnimatorStateInfo& state)
{
    // Any exit from the tagged state ends a live explosion, even when it is set to go by time;
    // whichever comes first wins.
    if (m_Live && state.IsTag(ExplosionTag))
        Remove();
}

void Explosion::Remove()
{
    // A second call, say from the animator after the deadline, must not release the same object
    // twice.
    if (!m_Live)
        return;
    m_Live = false;
    m_RemoveAt = -1.0;
    m_CloseZoneAt = -1.0;
    if (m_Fx)
        m_Fx->ReleaseBursts();
    // Comes last, after the bursts are handed back and the timers cleared, since the object
    // belongs to the pool from here on.
    engine::TemplatePool::Release(Owner());
}

} // namespace durnhold
