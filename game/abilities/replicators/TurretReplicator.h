#pragma once
// A built turret replicator: a tower that, asked to attack, picks a target and keeps it until it dies (or
// leaves), fires a burst of BulletsInRow projectiles AttackDelayInRow apart at the target's position of each
// moment, and rests AttackCooldown from the burst's end. A target's death, the end of the boss phase or the
// tower's destruction ends a running burst at its next step.
#include <cstdint>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioClipContext.h"

namespace durnhold {

class IHealthReceiver;
class IParamsProvider;
class ITransform;
class ITurretReplicatorTargets;
class ProjectileDescription;

class TurretReplicator final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TurretReplicator)

    std::string ShootPoint = "ShootPoint"; // path of the muzzle; the tower itself when it is missing

    template <class V>
    void Describe(V& v)
    {
        v("ShootPoint", ShootPoint);
    }

    void SetDescription(ProjectileDescription* projectile, IParamsProvider* paramsProvider, const AudioClipContext& shot);
    void SetParams(int bulletsInRow, float attackCooldown, float attackDelayInRow);
    // Starts a burst when the tower may and has (or finds) a target that can be hurt.
    void TryAttack(ITurretReplicatorTargets& targets);
    void FinishAttack();
    // Drops the target as on its death, then starts the cooldown.
    void CleanUpTarget();
    // The kind that launched this tower's shots is going: no further shot, no more talents read.
    void Detach();

    engine::Vec2 Position() const;
    engine::Vec2 AttackPoint() const;
    bool CanAttack() const;
    bool IsAttacking() const { return m_IsAttacking; }
    bool IsAttackCanceled() const { return m_IsAttackCanceled; }
    double LastAttackTime() const { return m_LastAttackTime; }
    ITransform* AttackTargetTransform() const { return m_AttackTargetTransform; }
    int BulletsInRow() const { return m_BulletsInRow; }
    float AttackCooldown() const { return m_AttackCooldown; }
    float AttackDelayInRow() const { return m_AttackDelayInRow; }
    // Shots fired since the tower was made.
    int ShotCount() const { return m_ShotCount; }

protected:
    // A stopped routine fires no more: the burst ends as on the target's death.
    void OnDisabled() override { OnTargetDeath(); }
    void OnDestroyed() override;

private:
    engine::async::Routine Attack(std::uint64_t burst);
    void Shoot();
    void OnTargetDeath();
    void DropTarget();

    ProjectileDescription* m_Projectile = nullptr;
    IParamsProvider* m_ParamProvider = nullptr;
    AudioClipContext m_ShotSound;
    ITurretReplicatorTargets* m_Targets = nullptr; // the last one asked; none once detached
    int m_BulletsInRow = 5;
    float m_AttackCooldown = 2.0f;
    float m_AttackDelayInRow = 0.2f;
    bool m_IsAttacking = false;
    bool m_IsAttackCanceled = false;
    double m_LastAttackTime = 0.0;
    std::uint64_t m_Burst = 0; // the running burst; a later one makes an older routine end quietly
    int m_ShotCount = 0;
    IHealthReceiver* m_AttackTargetHealth = nullptr;
    ITransform* m_AttackTargetTransform = nullptr;
    engine::ScopedConnection m_TargetDeath;
};

} // namespace durnhold
