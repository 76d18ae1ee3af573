#pragma once
// One drone's logic: it patrols its path on the Spider, choosing a new point of it on a fixed schedule that
// avoids the last three, and fires bursts at the preferred enemy kind within range, else the nearest enemy
// within range, or at a pain point of the boss while a phase runs and no enemy lives.
//
// Lifetimes: the target and its death notice are held weakly (an enemy that leaves the roster without dying
// is dropped as if it had died); a burst is a routine owned by the drone's object and stopped with the entity.
#include <span>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class AudioClipContext;
class Drone;
class IBossTargets;
class IEnemyRoster;
class IHealthReceiver;
class IParamsProvider;
class ITransform;
class ProjectileDescription;
class UnitDescription;

class DroneEntity {
public:
    static constexpr std::size_t LastVisitedPointsSaveCount = 3;

    DroneEntity(durnhold::Drone& drone, std::span<const engine::Ref<engine::SceneObject>> path, std::span<UnitDescription* const> priority,
                const AudioClipContext* shot);
    ~DroneEntity();
    DroneEntity(const DroneEntity&) = delete;
    DroneEntity& operator=(const DroneEntity&) = delete;

    // The enemies and the boss the drone shoots at; either may be none.
    void Inject(IEnemyRoster* foe, IBossTargets* boss);
    void SetParams(int bulletsInRow, float attackCooldown, float attackDelayInRow, float maxRange);
    void SetDescription(ProjectileDescription* projectile, IParamsProvider* paramProvider);

    void Move();
    void Attack();
    ITransform* GetNextTarget() const;
    // One of the path's points not among the last three chosen; with a short path whose every point is among
    // them, the oldest is forgotten first. The drone's own place without points.
    engine::Vec2 GetNextWaypoint();
    void FinishAttack();
    // Ends a burst, drops the target and the boss notice, destroys the drone's object.
    void Destroy();

    bool CanChangeMovingTarget() const;
    bool CanAttack() const;

    int BulletsInRow = 3;
    float AttackCooldown = 3.0f;
    float AttackDelayInRow = 0.1f;
    float SqrMaxRange = 64.0f * 64.0f;
    bool IsAttacking = false;
    bool IsAttackCanceled = false;
    engine::Vec2 MovingTarget;
    double LastAttackTime = 0.0;         // s since the scene loaded
    double MovingTargetChangeTime = 0.0; // s since the scene loaded

    durnhold::Drone* DroneView() const;
    ITransform* AttackTargetTransform() const { return m_AttackTargetTransform; }
    const std::vector<engine::Vec2>& LastVisitedPoints() const { return m_LastVisitedPoints; }
    std::span<const engine::Ref<engine::SceneObject>> Path() const { return m_Waypoints; }

    // Raised at every shot, before the projectile leaves.
    engine::Event<> OnShot;

private:
    engine::async::Routine DoAttack();
    void SetTarget(ITransform* target);
    void ForgetTarget();
    // The target while it still stands: a live object, and for an enemy still in the roster.
    bool HoldsTarget();
    void OnTargetDeath();
    void BossStateChange(bool isSpawned);
    bool HasEnemy() const;

    engine::Ref<durnhold::Drone> m_Drone;
    std::vector<engine::Ref<engine::SceneObject>> m_Waypoints;
    std::span<UnitDescription* const> m_Priority;
    const AudioClipContext* m_Shot = nullptr;
    IEnemyRoster* m_Foe = nullptr;
    IBossTargets* m_Boss = nullptr;
    ProjectileDescription* m_Projectile = nullptr;
    IParamsProvider* m_ParamProvider = nullptr;

    ITransform* m_AttackTargetTransform = nullptr;
    IHealthReceiver* m_AttackTargetHealth = nullptr;
    engine::Ref<engine::Object> m_TargetObject; // the same target, weakly
    bool m_TargetIsEnemy = false;
    engine::ScopedConnection m_TargetDeath;
    engine::ScopedConnection m_BossConnection;
    engine::async::RoutineHandle m_Burst;

    std::vector<engine::Vec2> m_RandomPointList;
    std::vector<engine::Vec2> m_LastVisitedPoints; // oldest first
};

} // namespace durnhold
