/*
 * Runs the burst fire of one tower as a coroutine. TryAttack checks the cooldown, keeps or picks a
 * target and starts Attack, which alternates Shoot with a wait. Target loss does not stop the
 * coroutine directly: OnTargetDeath sets flags that it reads after its wait, and the burst number
 * tells an outdated coroutine to leave those flags alone.
 */
#include "game/abilities/replicators/TurretReplicator.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/replicators/ITurretReplicatorTargets.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/ITransform.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void TurretReplicator::SetDescription(ProjectileDescription* projectile, IParamsProvider* paramsProvider, const AudioClipContext& shot)
{
    // Both pointers are borrowed and must stay valid until Detach clears them; the sound is
    // copied.
    m_Projectile = projectile;
    m_ParamProvider = paramsProvider;
    m_ShotSound = shot;
}

void TurretReplicator::SetParams(int bulletsInRow, float attackCooldown, float attackDelayInRow)
{
    // A running burst keeps the shot count and delay it started with, while a new cooldown counts
    // from the next CanAttack.
    m_BulletsInRow = bulletsInRow;
    m_AttackCooldown = attackCooldown;
    m_AttackDelayInRow = attackDelayInRow;
}

engine::Vec2 TurretReplicator::Position() const { return Owner().Position(); }

engine::Vec2 TurretReplicator::AttackPoint() const
{
    engine::SceneObject* point = ShootPoint.empty() ? nullptr : Owner().FindChild(ShootPoint);
    return point ? point->Position() : Owner().Position();
}

bool TurretReplicator::CanAttack() const
{
    // Strictly later than the cooldown: after a burst ending at 10 with a cooldown of 2, the tower
    // may fire only past 12.
    return !m_IsAttacking && engine::Time::TimeSinceLevelLoad() - (m_LastAttackTime + m_AttackCooldown) > 0.0;
}

void TurretReplicator::TryAttack(ITurretReplicatorTargets& targets)
{
    // Stored even when the attack is refused, because a running burst checks its target against
    // this roster.
    m_Targets = &targets;
    if (!CanAttack())
        return;
    // Held weakly: a target that left the roster without dying is gone, never shot at or read again.
    if (m_AttackTargetTransform && !targets.IsPresent(m_AttackTargetTransform))
        DropTarget();
    if (!m_AttackTargetTransform || engine::Vec2::Dot(m_AttackTargetTransform->Position(), m_AttackTargetTransform->Position()) < 1e-10f) {
        DropTarget();
        ITransform* target = targets.NextTarget(Position());
        auto* receiver = dynamic_cast<IHealthReceiver*>(target);
        HealthEntity* health = receiver ? receiver->Health() : nullptr;
        if (!health)
            return; // nothing that can be hurt
        m_AttackTargetTransform = target;
        m_AttackTargetHealth = receiver;
        // The scoped connection belongs to the current target; DropTarget cuts it, so the death of
        // a former target cannot cancel a later burst.
        m_TargetDeath = health->OnDeath.AddScoped([this](const HealthChangeContext&) { OnTargetDeath(); });
    }
    m_IsAttacking = true;
    m_IsAttackCanceled = false;
    const std::uint64_t burst = ++m_Burst;
    engine::async::Scheduler::Main().Start(*this, Attack(burst));
}

engine::async::Routine TurretReplicator::Attack(std::uint64_t burst)
{
    int shotsLeft = m_BulletsInRow;
    // Whole milliseconds, as the designers' delays have always been read.
    const double delay = static_cast<int>(m_AttackDelayInRow * 1000.0f) / 1000.0;
    while (true) {
        Shoot();
        co_await engine::async::WaitForSeconds(delay);
        if (burst != m_Burst)
            co_return; // cancelled and replaced: the newer burst owns the flags
        // The target may have left during the wait; treating that as a death sets the cancel flag,
        // so the check below ends the burst.
        if (m_AttackTargetTransform && (!m_Targets || !m_Targets->IsPresent(m_AttackTargetTransform)))
            OnTargetDeath();
        --shotsLeft;
        // The wait also follows the last shot: 5 shots at 0.2 s end the burst about 1 s after the
        // first, and the cooldown starts then.
        if (shotsLeft <= 0 || m_IsAttackCanceled) {
            m_IsAttackCanceled = false;
            m_LastAttackTime = engine::Time::TimeSinceLevelLoad();
            m_IsAttacking = false;
            co_return;
        }
    }
}

void TurretReplicator::Shoot()
{
    if (!m_AttackTargetTransform)
        return;
    const engine::Vec2 from = AttackPoint();
    ++m_ShotCount;
    AdvancedAudioManager::Play(m_ShotSound, AudioContext(from, true));
    // The target's position is read per shot, so each projectile is aimed at where the target is
    // now.
    if (m_Projectile && m_ParamProvider)
        m_Projectile->Launch(from, m_AttackTargetTransform->Position() - from, *m_ParamProvider, 0.0f);
}

void TurretReplicator::FinishAttack()
{
    m_LastAttackTime = engine::Time::TimeSinceLevelLoad();
    m_IsAttacking = false;
}

void TurretReplicator::DropTarget()
{
    m_TargetDeath.Disconnect();
    m_AttackTargetTransform = nullptr;
    m_AttackTargetHealth = nullptr;
}

void TurretReplicator::OnTargetDeath()
{
    DropTarget();
    if (m_IsAttacking) {
        // The coroutine is still waiting, so this flag ends it on waking. If TryAttack starts a
        // new burst before that and clears the flag, the changed burst number ends the old one
        // instead.
        m_IsAttackCanceled = true;
        m_LastAttackTime = engine::Time::TimeSinceLevelLoad();
        m_IsAttacking = false;
    }
}

void TurretReplicator::CleanUpTarget()
{
    OnTargetDeath();
    // OnTargetDeath sets the time only during a burst; here the cooldown starts for an idle tower
    // too.
    m_LastAttackTime = engine::Time::TimeSinceLevelLoad();
}

void TurretReplicator::Detach()
{
    // Runs first to clear the attacking flag, since a coroutine with an outdated number returns
    // without touching it.
    OnTargetDeath();
    ++m_Burst; // a parked burst ends quietly
    m_IsAttackCanceled = false;
    m_Projectile = nullptr;
    m_ParamProvider = nullptr;
    m_Targets = nullptr;
}

void TurretReplicator::OnDestroyed() { OnTargetDeath(); }

} // namespace durnhold
