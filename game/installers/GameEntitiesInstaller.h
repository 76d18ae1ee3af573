#pragma once
// The run services of the game scene, bound in the order the session registry starts them (after the clock);
// the designer data they take comes from the settings installer before it. The list grows with the run's
// services; today it holds the camera service, the hero service with its factory, the world service, which
// generates the run's wall, the talent tree with the registrar that hands it the scene's talent-bearing
// services, the Spider service and the enemy roster.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"

namespace durnhold {

class PlayerAbilityTable;

class GameEntitiesInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(GameEntitiesInstaller)

    template <class V>
    void Describe(V&)
    {
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;

    // The hero's abilities by slot; each ability takes its slot here as it is built.
    static PlayerAbilityTable HeroAbilities();

private:
    void BindCamera(engine::di::Container& container, engine::Scene* scene);
};

} // namespace durnhold
