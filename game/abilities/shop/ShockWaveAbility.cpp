/*
 * Runs a timed wave whose particle hits stun and damage enemies. Activate creates the wave object
 * on first use and launches Wave, which registers this ability as the object's enter handler and
 * refreshes m_CurrentDamage every fixed step. Hits arrive in OnHandleTriggerEnter, which applies
 * that damage and starts a separate Stun routine per hit, so stuns can outlast the wave. Report
 * stores the state that Activate checks before starting another wave, and Dispose cancels all
 * routines.
 */
#include "game/abilities/shop/ShockWaveAbility.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IEnemyRoster.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitViewCollider.h"
#include "game/units/health/HealthActions.h"

namespace durnhold {

ShockWaveAbility::ShockWaveAbility() { m_Stuns.reserve(ReservedStuns); }

ShockWaveAbility::~ShockWaveAbility() { Dispose(); }

const std::string& ShockWaveAbility::Id() const
{
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

void ShockWaveAbility::Init(std::function<void(bool)> callback)
{
    // An empty callback is ignored and the default no-op stays, which lets Report call the
    // function without a check.
    if (callback)
        m_ChangeCanActivateAbilityState = std::move(callback);
}

float ShockWaveAbility::TierValue(const TalentParameterTag* tag) const
{
    return m_Description && m_Description->Relic ? m_Description->Relic->GetValue(tag) : 0.0f;
}

void ShockWaveAbility::Report(bool canActivate)
{
    // The state is stored before the call, so a callback that asks CanActivate gets the new
    // answer.
    m_CanActivate = canActivate;
    m_ChangeCanActivateAbilityState(canActivate);
}

CollisionTriggerBase* ShockWaveAbility::Trigger() const { return m_Trigger.Get(); }

bool ShockWaveAbility::IsWaving() const { return m_Wave && m_Wave.scheduler->IsRunning(m_Wave); }

float ShockWaveAbility::Activate()
{
    // A wave started over a running one would hit with both; the ability says it cannot, and means it.
    if (!m_CanActivate || !m_Spider || !m_Description || !m_Description->Relic || !m_Description->Relic->CurrentAbility())
        return 0.0f;
    durnhold::Spider* body = m_Spider->Spider();
    if (!body)
        return 0.0f;
    AdvancedAudioManager::Play(m_Description->WaveAudio);
    // The wave object is created once and reused; it is instantiated again only if the reference
    // has become empty.
    if (!m_Trigger && m_Description->ShockViewPrefab) {
        engine::SceneObject& wave = engine::templates::Instantiate(*m_Description->ShockViewPrefab, body->OwnerScene(), m_Spider->Position(), 0.0f);
        m_Trigger = wave.GetComponent<CollisionTriggerBase>();
        engine::ParticleSystem* particle = wave.GetComponent<engine::ParticleSystem>();
        m_Particle = particle;
        if (particle) {
            particle->Stop();
            // Set once, from the tier owned at the first wave.
            const float life = TierValue(m_Description->LifeTimeTag);
            engine::ParticleSystemSettings settings = particle->Settings();
            settings.StartLifetime = life;
            settings.Duration = life;
            settings.CollidesWith = m_Description->Layer;
            particle->SetSettings(settings);
        }
    }
    if (engine::ParticleSystem* particle = m_Particle.Get())
        particle->Stop();
    m_Wave = CoroutineHelper::LaunchCoroutine(Wave());
    return TierValue(m_Description->CooldownTag);
}

engine::async::Routine ShockWaveAbility::Wave()
{
    // Without a trigger the wave still runs its full time, but no hits are reported to this
    // ability.
    if (CollisionTriggerBase* trigger = m_Trigger.Get()) {
        trigger->Owner().SetPosition(m_Spider->Position());
        trigger->SetHandlerEnter(this);
        m_IsRegistered = true;
    }
    Report(false);
    const float life = TierValue(m_Description->LifeTimeTag);
    const float minimal = TierValue(m_Description->MinimalDamageTag);
    const float maximal = TierValue(m_Description->MaximalDamageTag);
    if (engine::ParticleSystem* particle = m_Particle.Get())
        particle->Play();
    // One pass per fixed step keeps t in step with physics time. A life of 0 skips the loop, so t
    // / life never divides by zero.
    for (float t = 0.0f; t < life; t += engine::Time::FixedDeltaTime) {
        // The curve blends between the two tier values: minimal 10, maximal 30 and a curve value
        // of 0.5 give 20.
        m_CurrentDamage = minimal + (maximal - minimal) * m_Description->DamageCurve.Evaluate(t / life);
        co_await engine::async::WaitForFixedUpdate{};
    }
    // The handler is removed before the particles are stopped, so particles still in flight cannot
    // hit once the wave's time is over.
    LeaveTrigger();
    if (engine::ParticleSystem* particle = m_Particle.Get())
        particle->Stop();
    Report(!m_IsLocked);
}

void ShockWaveAbility::LeaveTrigger()
{
    // Both the end of Wave and Dispose come here; the flag makes a repeated call harmless.
    if (!m_IsRegistered)
        return;
    m_IsRegistered = false;
    if (CollisionTriggerBase* trigger = m_Trigger.Get())
        trigger->RemoveHandlerEnter(this);
}

void ShockWaveAbility::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    UnitEntity* unit = nullptr;
    const engine::Vec2 at = collision.Owner().Position();
    // The unit is found through its view collider, or else through a contact handler whose
    // receiver turns out to be a UnitEntity. Other colliders leave it null.
    if (const UnitViewCollider* view = collision.Owner().GetComponent<UnitViewCollider>())
        unit = view->Unit();
    else if (IContactHealthReceiverHandler* handler = collision.Owner().GetComponent<IContactHealthReceiverHandler>())
        unit = dynamic_cast<UnitEntity*>(handler->GetReceiver({at.x, at.y, 0.0f}));
    // The hero, the boss and anything else without a behaviour of the roster are left alone.
    if (!unit || !m_Roster || !m_Roster->PauseBehaviour(*unit, true))
        return;
    // Ended stuns leave the list, so a long night keeps it at the stuns still running.
    std::erase_if(m_Stuns, [](const engine::async::RoutineHandle& h) { return !h.scheduler || !h.scheduler->IsRunning(h); });
    // The handle is kept so that Dispose can cancel the stun while it is still waiting.
    if (auto handle = CoroutineHelper::LaunchCoroutine(Stun(engine::Ref<UnitEntity>(unit), TierValue(m_Description->StunTimeTag))))
        m_Stuns.push_back(handle);
    // Damage is the value of the latest fixed step, so the moment of the hit decides its strength.
    HealthActions::Damage(this, unit, m_CurrentDamage, unit->Position());
}

// Holds a Ref instead of a plain pointer because the enemy may be destroyed during the wait.
engine::async::Routine ShockWaveAbility::Stun(engine::Ref<UnitEntity> unit, double realSeconds)
{
    // Real time: a pause of the game runs the stun out as well.
    const double until = engine::Time::RealTime() + realSeconds;
    // A frame that lands within TimeSlack before the end counts as the end, so a rounding
    // difference does not cost another frame.
    while (engine::Time::RealTime() < until - engine::async::Scheduler::TimeSlack)
        co_await engine::async::NextFrame{};
    // An enemy gone in the meantime has no behaviour left to resume.
    if (UnitEntity* stunned = unit.Get(); stunned && m_Roster)
        m_Roster->PauseBehaviour(*stunned, false);
}

std::size_t ShockWaveAbility::RunningStuns() const
{
    // Finished stuns stay in the list until the next enemy is hit, so the size of m_Stuns would
    // count too many.
    return static_cast<std::size_t>(std::count_if(m_Stuns.begin(), m_Stuns.end(), [](const engine::async::RoutineHandle& h) {
        return h.scheduler && h.scheduler->IsRunning(h);
    }));
}

void ShockWaveAbility::Dispose()
{
    // A cancelled wave does not reach its own LeaveTrigger, hence the call at the end; without it
    // the trigger would keep a pointer to this handler.
    CoroutineHelper::CancelCoroutine(m_Wave);
    m_Wave = {};
    for (const auto& handle : m_Stuns)
        CoroutineHelper::CancelCoroutine(handle);
    m_Stuns.clear();
    LeaveTrigger();
}

} // namespace durnhold
