#pragma once
// The run services of the game scene, bound in the order the session registry starts them (after the clock).
// The list grows with the run's services; today it holds the world service, which generates the run's wall.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"

namespace durnhold {

class SettingsContainer;

class GameEntitiesInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(GameEntitiesInstaller)

    SettingsContainer* Settings = nullptr; // the run's master settings

    template <class V>
    void Describe(V& v)
    {
        v("Settings", Settings);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
