/*
 * Throws acid at the Spider in a loop for the current boss phase and settles what happens where it
 * lands. Init supplies the target, the damage callback and the sounds; StartPhase then starts the
 * throwing routine. Each launched projectile is remembered together with its hit subscription, and
 * its report comes back through OnAcidHit. That record exists so that a reused or outliving
 * projectile never calls this gun by mistake.
 */
#include "game/enemies/boss/BossGunView.h"

#include <array>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/spider/projectiles/Projectile.h"
#include "game/spider/projectiles/ProjectileDescription.h"

namespace durnhold {

using engine::async::WaitForSeconds;

void BossGunView::Init(IBossSpider* spider, engine::LayerMask spiderLayerMask, std::function<void(float)> damageCallback,
                       const AudioClipContext& projectileThrow, const AudioClipContext& projectileWall)
{
    m_Spider = spider;
    m_SpiderLayerMask = spiderLayerMask;
    m_DamageCallback = std::move(damageCallback);
    m_ProjectileThrow = projectileThrow;
    m_ProjectileWall = projectileWall;
    // Only initial capacity: a ninth projectile in flight makes the vector grow.
    m_Thrown.reserve(8);
}

void BossGunView::StartPhase(const BossDescription::BossPhase& phase)
{
    // The phase is copied, so the routine and later hits read this copy. Acid still flying from
    // the previous phase therefore lands with the new phase's zone and damage.
    m_CurrentPhase = phase;
    m_IsInited = true;
    auto& scheduler = engine::async::Scheduler::Main();
    if (scheduler.IsRunning(m_Throws))
        scheduler.Stop(m_Throws);
    // With an inactive owner nothing is thrown until StartPhase is called again while it is
    // active.
    if (Owner().ActiveInHierarchy())
        m_Throws = scheduler.Start(*this, Throws());
}

engine::async::Routine BossGunView::Throws()
{
    while (m_IsInited) {
        engine::SceneObject* start = ProjectileStartPointPath.empty() ? &Owner() : Owner().FindChild(ProjectileStartPointPath);
        // Taken before the wait, while the target is read after it: the shot leaves from the
        // earlier muzzle position but aims at where the Spider is at the throw.
        const engine::Vec2 launchPoint = start ? start->Position() : Owner().Position();
        co_await WaitForSeconds(m_CurrentPhase.AwaitingTimeBeforeAcid);
        // OnDestroyed may have cleared the flag during the wait.
        if (!m_IsInited)
            co_return;
        AdvancedAudioManager::Play(m_ProjectileThrow);
        if (m_CurrentPhase.ProjectileDescription) {
            const engine::Vec2 target = m_Spider ? m_Spider->Position() : engine::Vec2{};
            Projectile* acid = m_CurrentPhase.ProjectileDescription->Launch(Owner().OwnerScene(), launchPoint,
                                                                            target - launchPoint, m_CurrentPhase.ProjectileDamage);
            if (acid) {
                // A pooled copy that landed without a report would otherwise tell this gun of someone else's hit.
                ForgetLanded();
                // ForgetLanded keeps entries that are flying, which a reused copy may be again, so
                // its old subscription is dropped here before the new one is added; otherwise one
                // hit would report twice.
                Forget(acid);
                Thrown thrown;
                thrown.projectile = acid;
                thrown.connection = acid->OnHit.Add(*this, [this](bool isReceiver, Projectile* p) { OnAcidHit(isReceiver, p); });
                m_Thrown.push_back(thrown);
            }
        }
        co_await WaitForSeconds(m_CurrentPhase.AwaitingTimeAfterAcid);
    }
}

void BossGunView::Forget(Projectile* projectile)
{
    for (size_t i = 0; i < m_Thrown.size();) {
        Projectile* p = m_Thrown[i].projectile.Get();
        if (p == projectile || !p) {
            if (p)
                p->OnHit.Remove(m_Thrown[i].connection);
            // The index stays put after an erase: removing entry 1 of three moves entry 2 into its
            // place.
            m_Thrown.erase(m_Thrown.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void BossGunView::ForgetLanded()
{
    for (size_t i = 0; i < m_Thrown.size();) {
        Projectile* p = m_Thrown[i].projectile.Get();
        if (!p || !p->IsFlying()) {
            if (p)
                p->OnHit.Remove(m_Thrown[i].connection);
            m_Thrown.erase(m_Thrown.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void BossGunView::OnAcidHit(bool isReceiver, Projectile* projectile)
{
    if (!projectile)
        return;
    Forget(projectile);
    if (isReceiver)
        return; // the acid has dealt its own damage
    AdvancedAudioManager::Play(m_ProjectileWall);
    const engine::Vec2 at = projectile->Owner().Position();
    if (Aoe)
        engine::templates::Instantiate(*Aoe, Owner().OwnerScene(), at, 0.0f);
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
        std::array<engine::Collider*, 16> found{};
        const int n = physics->OverlapCircle(at, m_CurrentPhase.AcidZone, found, m_SpiderLayerMask, true);
        // A wall hit hurts at most once: if three colliders in the zone belong to a receiver, the
        // callback still runs for the first alone.
        for (int i = 0; i < n; ++i) {
            if (found[static_cast<size_t>(i)] &&
                found[static_cast<size_t>(i)]->Owner().GetComponentInParent<IContactHealthReceiverHandler>()) {
                if (m_DamageCallback)
                    m_DamageCallback(m_CurrentPhase.AcidDamage);
                break;
            }
        }
    }
}

void BossGunView::OnDestroyed()
{
    m_IsInited = false;
    // Projectiles can outlive the gun, and their handlers capture it.
    for (Thrown& thrown : m_Thrown)
        if (Projectile* p = thrown.projectile.Get())
            p->OnHit.Remove(thrown.connection);
    m_Thrown.clear();
}

} // namespace durnhold
