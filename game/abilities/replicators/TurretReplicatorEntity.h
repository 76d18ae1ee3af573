#pragma once
// The turret kind: its towers, in build order, attack while the Spider stands within SleepDistance of them.
// They aim at the enemies (the priority kinds first) or, in a boss phase without enemies, at a random pain
// point of the boss. The kind is the towers' talent source; the end of a boss phase makes every tower drop
// its target.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/abilities/replicators/ITurretReplicatorTargets.h"
#include "game/abilities/replicators/ReplicatorEntity.h"
#include "game/hero/IDependenceOnBossTargets.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/spider/attacks/IParamsProvider.h"
// complete: the container resolves the injected services by type
#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class IBossTargets;
class IEnemyRoster;
class SpiderEntity;
class TurretReplicator;
class TurretReplicatorDescription;

class TurretReplicatorEntity final : public ReplicatorEntity,
                                     public IDependenceOnSpider,
                                     public IDependenceOnEnemyRoster,
                                     public IDependenceOnBossTargets,
                                     public IParamsProvider,
                                     public ITurretReplicatorTargets {
public:
    ~TurretReplicatorEntity() override;

    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector);
    void Setup(TurretReplicatorDescription* description, TalentInjector* injector);
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }
    void SetEnemyRoster(IEnemyRoster* roster) override { m_Roster = roster; }
    void SetBossTargets(IBossTargets* boss) override;

    float ReduceCostModifier() const override { return m_CostModifier; }
    int ReplicatorLimit() const override;
    void Tick() override;
    void OnBuildCompleted(engine::SceneObject& built) override;

    float AttackCooldown() const { return m_AttackCooldown; }
    // The live towers, in build order.
    std::vector<TurretReplicator*> Turrets() const;

    // ITurretReplicatorTargets
    ITransform* NextTarget(engine::Vec2 position) override;
    bool IsPresent(const ITransform* target) const override;

    // IParamsProvider
    float AccumulateParameter(const TalentParameterTag* tag) const override { return TalentContainer::AccumulateParameter(tag); }
    float ApplyParameter(const TalentParameterTag* tag, float value) const override { return TalentContainer::ApplyParameter(tag, value); }
    bool HasParameter(const TalentParameterTag* tag) const override { return TalentContainer::HasParameter(tag); }
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override;

protected:
    void OnParametersChanged() override;

private:
    void OnBossSpawnedStateChange(bool isSpawned);

    TurretReplicatorDescription* m_Description = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IEnemyRoster* m_Roster = nullptr;
    IBossTargets* m_Boss = nullptr;
    std::vector<engine::Ref<TurretReplicator>> m_Turrets;
    float m_CostModifier = 1.0f;
    float m_AttackCooldown = 2.0f;
    int m_MaxReplicatorModifier = 0;
    engine::ScopedConnection m_BossConnection;
};

} // namespace durnhold
