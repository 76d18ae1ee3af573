/*
 * Runs the tentacle's attack as one endless routine, Pattern, steered by a stop token. Init hands
 * over the target, the hit callback and the hidden marker; StartPhase then stores the phase and
 * starts a fresh Pattern, and StopPhase asks it to end. Contacts arrive separately through
 * OnHandleTriggerEnter, where m_IsTriggered, set by Pattern as a strike begins, decides whether
 * one counts.
 */
#include "game/enemies/boss/BossAttackTentacleView.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/enemies/boss/IBossSpider.h"

namespace durnhold {

using engine::async::NextFrame;
using engine::async::WaitForSeconds;

void BossAttackTentacleView::OnCreated()
{
    m_Animator = Owner().GetComponentInChildren<engine::Animator>(true);
    m_Trigger = Owner().GetComponentInChildren<CollisionTriggerBase>(true);
    if (CollisionTriggerBase* trigger = m_Trigger.Get())
        trigger->SetHandlerEnter(this);
}

void BossAttackTentacleView::OnDestroyed()
{
    // The trigger holds a plain pointer to this view, so it is taken back before the view goes.
    if (CollisionTriggerBase* trigger = m_Trigger.Get())
        trigger->RemoveHandlerEnter(this);
    if (m_TokenSource.stop_possible())
        m_TokenSource.request_stop();
    // The marker is not a child of the tentacle and would stay in the scene without this.
    if (engine::SceneObject* zone = m_AttetionZone.Get())
        zone->OwnerScene().Destroy(*zone);
}

void BossAttackTentacleView::Init(engine::LayerMask attackLayer, ShotAction onSpiderShot, IBossSpider* spider,
                                  const engine::templates::Template* attentionZone)
{
    m_AttackLayer = attackLayer;
    m_OnSpiderShot = std::move(onSpiderShot);
    m_Spider = spider;
    if (attentionZone) {
        engine::SceneObject& zone = engine::templates::Instantiate(*attentionZone, Owner().OwnerScene());
        zone.SetActive(false);
        m_AttetionZone = &zone;
    }
}

void BossAttackTentacleView::StartPhase(const BossDescription::BossPhase& phase)
{
    m_CurrentPhase = phase;
    m_HasPhase = true;
    if (m_TokenSource.stop_possible())
        m_TokenSource.request_stop();
    // A stopped source cannot be used again. The old routine keeps its own token, already stopped,
    // so it ends without touching the new one.
    m_TokenSource = std::stop_source();
    if (phase.IsTentacleEnable && Owner().ActiveInHierarchy())
        m_Pattern = engine::async::Scheduler::Main().Start(*this, Pattern(m_TokenSource.get_token()));
}

void BossAttackTentacleView::StopPhase()
{
    if (m_TokenSource.stop_possible())
        m_TokenSource.request_stop();
    HideMarker();
    // A withdrawing tentacle hits nothing, whatever it passes.
    m_IsTriggered = false;
}

// True through the whole cycle, waits and repositioning included, not just while the tentacle is
// armed.
bool BossAttackTentacleView::IsStriking() const { return engine::async::Scheduler::Main().IsRunning(m_Pattern); }

void BossAttackTentacleView::HideMarker()
{
    if (engine::SceneObject* zone = m_AttetionZone.Get())
        zone->SetActive(false);
}

void BossAttackTentacleView::SetAttackBool(bool value)
{
    if (engine::Animator* animator = m_Animator.Get(); animator && !AttackAnimationKey.empty())
        animator->SetBool(AttackAnimationKey, value);
}

engine::async::Routine BossAttackTentacleView::Pattern(std::stop_token token)
{
    // The movements are written out here rather than awaited as routines of their own, so a strike after
    // strike makes no new routine frame.
    while (true) {
        // 1. Reposition beside where it stands.
        if (token.stop_requested()) {
            HideMarker();
            co_return;
        }
        {
            // From the second round on this is the point where the last strike ended, so the
            // offset counts from there and does not add up over the rounds.
            const engine::Vec2 start = Owner().Position();
            const engine::Vec2 end = start + m_CurrentPhase.OffsetSpider;
            for (float t = 0.0f; t < 1.0f && !token.stop_requested(); t += engine::Time::DeltaTime() * m_CurrentPhase.MoveToOffsetSpeed) {
                Owner().SetPosition(start + (end - start) * t);
                co_await NextFrame{};
            }
            // The last step drawn has t below 1, so the exact end is set here.
            Owner().SetPosition(end);
        }
        // 2.
        co_await WaitForSeconds(m_CurrentPhase.Cooldown);
        // 3. Aim.
        const engine::Vec2 spider = m_Spider ? m_Spider->Position() : engine::Vec2{};
        // Taken once, before the warning: a Spider that moves on during the waits is not followed.
        // With the Spider at x 10 the strike ends at 9 and the marker shows at 11.
        const engine::Vec2 strikePoint{spider.x - 1.0f, spider.y};
        if (token.stop_requested())
            co_return;
        if (engine::SceneObject* zone = m_AttetionZone.Get()) {
            zone->SetPosition({spider.x + 1.0f, spider.y});
            zone->SetActive(true);
        }
        co_await WaitForSeconds(m_CurrentPhase.AwaitingTimeBeforeAttack);
        // 4.
        if (token.stop_requested())
            co_return;
        SetAttackBool(true);
        co_await WaitForSeconds(0.2);
        // 5. Strike.
        if (token.stop_requested())
            co_return;
        // Armed before the first movement, so a contact made on the way counts as well as one at
        // the end.
        m_IsTriggered = true;
        // Jumping to the strike's height first leaves a purely horizontal movement. At an
        // AttackSpeed of 6 and 60 frames a second, t grows by 0.1 a frame.
        Owner().SetPosition({Owner().Position().x, strikePoint.y});
        {
            const engine::Vec2 start = Owner().Position();
            for (float t = 0.0f; t < 1.0f && !token.stop_requested(); t += engine::Time::DeltaTime() * m_CurrentPhase.AttackSpeed) {
                Owner().SetPosition(start + (strikePoint - start) * t);
                co_await NextFrame{};
            }
            Owner().SetPosition(strikePoint);
        }
        // 6.
        co_await WaitForSeconds(m_CurrentPhase.AwaitingTimeAfterAttack);
        // 7.
        if (token.stop_requested()) {
            HideMarker();
            co_return;
        }
        SetAttackBool(false);
        HideMarker();
    }
}

void BossAttackTentacleView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!m_IsTriggered || !LayerMaskExtensions::Contains(m_AttackLayer, collision))
        return;
    // Disarmed before the callback, so further contacts of the same strike do nothing.
    m_IsTriggered = false;
    if (m_OnSpiderShot && m_HasPhase)
        m_OnSpiderShot(m_CurrentPhase);
}

} // namespace durnhold
