#pragma once
// The shock wave, powered by a relic-shop tier and fired from the ability bar: a wave of particles goes out
// from the Spider for the tier's life time; every enemy it reaches takes damage that follows the designer
// curve over the wave's life and has its behaviour paused for the tier's stun time of real time. While its
// own wave runs the ability reports that it cannot be used, and refuses an activation.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/shop/ShockWaveAbilityDescription.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/IShopAbility.h"

namespace engine {
class ParticleSystem;
}

namespace durnhold {

class CollisionTriggerBase;
class IEnemyRoster;
class SpiderEntity;
class TeamTag;
class UnitEntity;

class ShockWaveAbility final : public IPlayerAbility,
                               public IShopAbility,
                               public IDependenceOnSpider,
                               public IDependenceOnEnemyRoster,
                               public ICollisionTriggerEnter,
                               public IHealthTransmitter,
                               public engine::di::IDisposable {
public:
    static constexpr std::size_t ReservedStuns = 64; // stun handles kept without growing the list

    ShockWaveAbility();
    ~ShockWaveAbility() override;

    void Inject(ShockWaveAbilityDescription& description) { m_Description = &description; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    const std::string& Id() const override;
    // The tier's cooldown with a wave started; 0 and nothing started while its own wave runs (its last report
    // said it cannot be used), without a Spider or without a bought tier.
    float Activate() override;
    void Init(std::function<void(bool)> callback) override;
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }
    void SetEnemyRoster(IEnemyRoster* roster) override { m_Roster = roster; }
    // A particle of the wave reached a collider: an enemy of the roster is stunned and damaged.
    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    std::string_view Name() const override { return "ShockWaveAbility"; }
    TeamTag* Team() const override { return m_Team; }
    // The end of the run ends the wave and the stuns; a stunned enemy is left as it is.
    void Dispose() override;

    // Whether the ability last reported it can be used (true before any report).
    bool CanActivate() const { return m_CanActivate; }
    bool IsWaving() const;
    float CurrentDamage() const { return m_CurrentDamage; }
    // Stuns started and not yet over.
    std::size_t RunningStuns() const;
    CollisionTriggerBase* Trigger() const;

private:
    engine::async::Routine Wave();
    engine::async::Routine Stun(engine::Ref<UnitEntity> unit, double realSeconds);
    void Report(bool canActivate);
    void LeaveTrigger();
    float TierValue(const TalentParameterTag* tag) const;

    ShockWaveAbilityDescription* m_Description = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IEnemyRoster* m_Roster = nullptr;
    TeamTag* m_Team = nullptr;
    engine::Ref<CollisionTriggerBase> m_Trigger;
    engine::Ref<engine::ParticleSystem> m_Particle;
    std::function<void(bool)> m_ChangeCanActivateAbilityState = [](bool) {};
    engine::async::RoutineHandle m_Wave;
    std::vector<engine::async::RoutineHandle> m_Stuns;
    float m_CurrentDamage = 0.0f;
    bool m_CanActivate = true;
    bool m_IsRegistered = false; // the ability is among the wave object's enter handlers
    bool m_IsLocked = false;
};

} // namespace durnhold
