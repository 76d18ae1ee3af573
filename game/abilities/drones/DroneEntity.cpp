/*
 * Runs one drone from two entry points, Move and Attack, which the owning ability calls in turn on
 * every tick. Move picks waypoints by elapsed time and steers the view toward the current one.
 * Attack checks the cooldown, settles on a target and starts DoAttack as a routine that fires the
 * whole burst over several frames. IsAttacking, IsAttackCanceled and LastAttackTime link the two
 * sides: a target's death or the boss leaving changes them from an event, and the waiting routine
 * reads them when it resumes.
 */
#include "game/abilities/drones/DroneEntity.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/drones/Drone.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/IBossTargets.h"
#include "game/units/IEnemyRoster.h"
#include "game/units/ITransform.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

DroneEntity::DroneEntity(durnhold::Drone& drone, std::span<const engine::Ref<engine::SceneObject>> path,
                         std::span<UnitDescription* const> priority, const AudioClipContext* shot)
    : m_Drone(&drone), m_Waypoints(path.begin(), path.end()), m_Priority(priority), m_Shot(shot)
{
    m_RandomPointList.reserve(m_Waypoints.size());
    // One slot more than the history keeps, because Move appends the new point before it erases
    // the oldest.
    m_LastVisitedPoints.reserve(LastVisitedPointsSaveCount + 1);
}

DroneEntity::~DroneEntity()
{
    // The routine works on this entity's members, so it must not resume after they are gone.
    if (m_Burst)
        engine::async::Scheduler::Main().Stop(m_Burst);
}

durnhold::Drone* DroneEntity::DroneView() const { return m_Drone.Get(); }

void DroneEntity::Inject(IEnemyRoster* foe, IBossTargets* boss)
{
    m_Foe = foe;
    // The ability injects both services again when either changes; an unchanged boss keeps its
    // present subscription.
    if (m_Boss == boss)
        return;
    m_Boss = boss;
    m_BossConnection = boss ? boss->OnBossSpawnedStateChange().AddScoped([this](bool isSpawned) { BossStateChange(isSpawned); })
                            : engine::ScopedConnection{};
}

void DroneEntity::SetParams(int bulletsInRow, float attackCooldown, float attackDelayInRow, float maxRange)
{
    BulletsInRow = bulletsInRow;
    AttackCooldown = attackCooldown;
    AttackDelayInRow = attackDelayInRow;
    // Kept squared so that range tests need no root: a range of 64 is stored as 4096.
    SqrMaxRange = maxRange * maxRange;
}

void DroneEntity::SetDescription(ProjectileDescription* projectile, IParamsProvider* paramProvider)
{
    m_Projectile = projectile;
    m_ParamProvider = paramProvider;
}

bool DroneEntity::CanChangeMovingTarget() const
{
    const durnhold::Drone* drone = m_Drone.Get();
    const double delay = drone ? drone->ChangeMovingTargetDelay() : 0.0;
    // A target chosen at 10.0 s with a delay of 1.5 s may be replaced just after 11.5 s.
    // MovingTargetChangeTime starts at 0, so a drone made later than that delay into the level
    // chooses on its first Move.
    return engine::Time::TimeSinceLevelLoad() - (MovingTargetChangeTime + delay) > 0.0;
}

bool DroneEntity::CanAttack() const { return engine::Time::TimeSinceLevelLoad() - (LastAttackTime + AttackCooldown) > 0.0; }

void DroneEntity::Move()
{
    durnhold::Drone* drone = m_Drone.Get();
    if (!drone)
        return;
    // Time alone decides the change: a slow drone may turn away before it arrives, a fast one
    // waits on its point.
    if (CanChangeMovingTarget()) {
        MovingTarget = GetNextWaypoint();
        m_LastVisitedPoints.push_back(MovingTarget);
        if (m_LastVisitedPoints.size() > LastVisitedPointsSaveCount)
            m_LastVisitedPoints.erase(m_LastVisitedPoints.begin());
        MovingTargetChangeTime = engine::Time::TimeSinceLevelLoad();
        drone->PlayRotate();
    }
    drone->Move(MovingTarget);
}

engine::Vec2 DroneEntity::GetNextWaypoint()
{
    // Each round without a candidate shortens the history by one, so the loop ends. With points A,
    // B, C and history A, B, C, the first round finds nothing, A is forgotten and the second round
    // returns A.
    for (;;) {
        m_RandomPointList.clear();
        for (const engine::Ref<engine::SceneObject>& point : m_Waypoints)
            if (const engine::SceneObject* live = point.Get()) {
                const engine::Vec2 at = live->LocalPosition();
                // Points are recognised by local position, not by object, so two waypoints at the
                // same place count as one visited point.
                if (std::find(m_LastVisitedPoints.begin(), m_LastVisitedPoints.end(), at) == m_LastVisitedPoints.end())
                    m_RandomPointList.push_back(at);
            }
        if (!m_RandomPointList.empty())
            break;
        // A path of three points or fewer: every point is among the last ones; the oldest is forgotten.
        if (m_LastVisitedPoints.empty()) {
            const durnhold::Drone* drone = m_Drone.Get();
            return drone ? drone->Owner().LocalPosition() : engine::Vec2{};
        }
        m_LastVisitedPoints.erase(m_LastVisitedPoints.begin());
    }
    const int index = engine::Random::Global().Next(static_cast<int>(m_RandomPointList.size()));
    return m_RandomPointList[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_RandomPointList.size()) - 1))];
}

bool DroneEntity::HasEnemy() const { return m_Foe && !m_Foe->EnemyUnits().empty(); }

void DroneEntity::Attack()
{
    const durnhold::Drone* drone = m_Drone.Get();
    if (!drone)
        return;
    if (!HasEnemy() && !(m_Boss && m_Boss->IsSpawned()))
        return;
    if (IsAttacking || !CanAttack())
        return;
    // HoldsTarget has to come before the distance test: it clears a target whose object is gone,
    // and the short circuit then keeps the raw pointer from being read.
    const bool holds = HoldsTarget();
    if (!holds || (m_AttackTargetTransform->Position() - drone->Position()).SqrLength() > SqrMaxRange)
        SetTarget(GetNextTarget());
    if (!m_AttackTargetTransform)
        return;
    // A target's death clears IsAttacking while the old routine may still be waiting, so that
    // routine is stopped before its handle is replaced.
    if (m_Burst)
        engine::async::Scheduler::Main().Stop(m_Burst);
    m_Burst = engine::async::Scheduler::Main().Start(*drone, DoAttack());
}

ITransform* DroneEntity::GetNextTarget() const
{
    const durnhold::Drone* drone = m_Drone.Get();
    if (!drone)
        return nullptr;
    const engine::Vec2 from = drone->Position();
    if (HasEnemy()) {
        // The first preferred kind with an enemy strictly within range gives its nearest; else the nearest
        // enemy, kept only within range. The boss waits while any enemy lives.
        ITransform* nearest = m_Foe->NearestEnemy(from, m_Priority, SqrMaxRange);
        return nearest && (nearest->Position() - from).SqrLength() <= SqrMaxRange ? nearest : nullptr;
    }
    // Boss points get no range test here; one is drawn at random. Attack draws again before its
    // next burst if the held point is farther than the range.
    if (m_Boss && m_Boss->IsSpawned()) {
        const std::span<ITransform* const> points = m_Boss->DamagablePoints();
        if (points.empty())
            return nullptr;
        const int index = engine::Random::Global().Next(static_cast<int>(points.size()));
        return points[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points.size()) - 1))];
    }
    return nullptr;
}

void DroneEntity::SetTarget(ITransform* target)
{
    // Clearing first drops the former target's death subscription and leaves a consistent empty
    // state when the new target is null.
    ForgetTarget();
    if (!target)
        return;
    m_AttackTargetTransform = target;
    m_AttackTargetHealth = dynamic_cast<IHealthReceiver*>(target);
    // A target that is not an engine::Object leaves this reference empty, and HoldsTarget then
    // drops it.
    m_TargetObject = dynamic_cast<engine::Object*>(target);
    m_TargetIsEnemy = dynamic_cast<UnitEntity*>(target) != nullptr;
    if (m_AttackTargetHealth)
        if (HealthEntity* health = m_AttackTargetHealth->Health())
            m_TargetDeath = health->OnDeath.AddScoped([this](const HealthChangeContext&) { OnTargetDeath(); });
}

void DroneEntity::ForgetTarget()
{
    // Without this, the death of a former target could cancel a burst aimed at another one.
    m_TargetDeath = {};
    m_AttackTargetTransform = nullptr;
    m_AttackTargetHealth = nullptr;
    m_TargetObject.Reset();
    m_TargetIsEnemy = false;
}

bool DroneEntity::HoldsTarget()
{
    if (!m_AttackTargetTransform)
        return false;
    // The weak reference answers whether the object still lives. An enemy must also be found in
    // the roster, where addresses are compared as ITransform pointers and the stored one is not
    // dereferenced.
    bool stands = static_cast<bool>(m_TargetObject);
    if (stands && m_TargetIsEnemy) {
        stands = false;
        if (m_Foe)
            for (const std::unique_ptr<UnitEntity>& unit : m_Foe->EnemyUnits())
                if (static_cast<ITransform*>(unit.get()) == m_AttackTargetTransform) {
                    stands = true;
                    break;
                }
    }
    if (!stands)
        ForgetTarget();
    return stands;
}

engine::async::Routine DroneEntity::DoAttack()
{
    // With three bullets and a delay of 0.1 s, shots fall at about 0, 0.1 and 0.2 s and the burst
    // finishes at about 0.3 s, since the wait follows the last shot too. The count is tested after
    // the shot, so a burst makes at least one pass.
    IsAttacking = true;
    int left = BulletsInRow;
    for (;;) {
        // A target gone from the roster without dying ends the burst as a death would.
        if (!HoldsTarget()) {
            OnTargetDeath();
        } else if (durnhold::Drone* drone = m_Drone.Get()) {
            OnShot.Raise();
            if (m_Shot)
                AdvancedAudioManager::Play(*m_Shot);
            if (m_Projectile && m_ParamProvider) {
                const engine::Vec2 from = drone->Position();
                m_Projectile->Launch(drone->Owner().OwnerScene(), from, m_AttackTargetTransform->Position() - from, *m_ParamProvider, 0.0f);
            }
        }
        co_await engine::async::WaitForSeconds(AttackDelayInRow);
        --left;
        if (left <= 0 || IsAttackCanceled) {
            // Reset here so that the next burst does not start out cancelled.
            IsAttackCanceled = false;
            FinishAttack();
            co_return;
        }
    }
}

void DroneEntity::FinishAttack()
{
    // The cooldown counts from the end of the burst. A cancelled burst sets this time twice, at
    // the target's death and again when the routine resumes.
    LastAttackTime = engine::Time::TimeSinceLevelLoad();
    IsAttacking = false;
}

void DroneEntity::OnTargetDeath()
{
    ForgetTarget();
    // Only a running burst pays the cooldown; if the target dies between bursts, the timing stays
    // as it was.
    if (IsAttacking) {
        IsAttackCanceled = true;
        LastAttackTime = engine::Time::TimeSinceLevelLoad();
        IsAttacking = false;
    }
}

void DroneEntity::BossStateChange(bool isSpawned)
{
    if (isSpawned)
        return;
    // This drops whichever target is held, an enemy included, and the cooldown restarts even if no
    // burst was running.
    OnTargetDeath();
    LastAttackTime = engine::Time::TimeSinceLevelLoad();
}

void DroneEntity::Destroy()
{
    IsAttackCanceled = true;
    // The exchange empties the handle, so the destructor does not stop the same routine again.
    if (m_Burst)
        engine::async::Scheduler::Main().Stop(std::exchange(m_Burst, {}));
    ForgetTarget();
    m_BossConnection = {};
    if (durnhold::Drone* drone = m_Drone.Get())
        drone->Owner().OwnerScene().Destroy(drone->Owner());
    // With the view reference empty, later calls to Move and Attack return at once.
    m_Drone.Reset();
}

} // namespace durnhold
