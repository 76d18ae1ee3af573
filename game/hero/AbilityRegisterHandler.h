#pragma once
// Hands the talent-bearing services of a scene container (the HUD's talent service, the Spider, the turrets)
// to the run's talent tree when the container initialises, and takes them back when it is disposed.
#include <vector>

#include "engine/di/Lifecycle.h"

namespace durnhold {

class ITalentContainer;
class TalentInjector;

class AbilityRegisterHandler : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    // Every service of the container bound as a talent container, in binding order.
    AbilityRegisterHandler(std::vector<ITalentContainer*> talentContainers, TalentInjector& talentInjector);

    void Initialize() override;
    void Dispose() override;

    const std::vector<ITalentContainer*>& TalentContainers() const { return m_TalentContainers; }

private:
    std::vector<ITalentContainer*> m_TalentContainers;
    TalentInjector& m_TalentInjector;
};

} // namespace durnhold
