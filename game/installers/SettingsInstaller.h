#pragma once
// The first installer of the game scene: the run's master settings and, one by one, the designer data the
// run's services take from it, in a fixed order. A missing member is reported with the file and field, and
// the run comes up without what it describes. The clock's settings are not bound here: the scene has them
// as a copy of the project's binding.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"

namespace durnhold {

class SettingsContainer;

class SettingsInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(SettingsInstaller)

    SettingsContainer* Settings = nullptr; // the run's master settings

    template <class V>
    void Describe(V& v)
    {
        v("Settings", Settings);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
