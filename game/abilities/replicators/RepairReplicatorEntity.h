#pragma once
// The repair kind: each built repair replicator keeps its own repair time; when it comes, the Spider's hull
// is healed by RepairValue x the efficiency (the health rule keeps it at its maximum), and the next repair is
// RepairDelay later.
#include <string>
#include <vector>

#include "game/abilities/replicators/ReplicatorEntity.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/hero/IDependenceOnSpider.h"
// complete: the container resolves the injected services by type
#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class RepairReplicatorDescription;
class SpiderEntity;

class RepairReplicatorEntity final : public ReplicatorEntity, public IHealthTransmitter, public IDependenceOnSpider {
public:
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector);
    void Setup(RepairReplicatorDescription* description, TalentInjector* injector);
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }

    float ReduceCostModifier() const override { return m_CostModifier; }
    int ReplicatorLimit() const override;
    void Tick() override;
    void OnBuildCompleted(engine::SceneObject& built) override;

    float RepairEfficiency() const { return m_RepairEfficiency; }
    const std::vector<double>& RepairTime() const { return m_RepairTime; }

    // IHealthTransmitter: the kind's name, no team.
    std::string_view Name() const override { return m_Name; }
    TeamTag* Team() const override { return nullptr; }

protected:
    void OnParametersChanged() override;

private:
    void Repair();

    RepairReplicatorDescription* m_Description = nullptr;
    SpiderEntity* m_Spider = nullptr;
    std::vector<double> m_RepairTime; // s since the scene loaded, one per built replicator
    std::string m_Name;
    float m_CostModifier = 1.0f;
    float m_RepairEfficiency = 1.0f;
    int m_MaxReplicatorModifier = 0;
};

} // namespace durnhold
