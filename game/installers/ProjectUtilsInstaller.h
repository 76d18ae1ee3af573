#pragma once
// The first installer of the project container: the clock and its settings, the session registry, the scene
// switcher, the registrar that every scene container gets its own copy of, and the input services.
// As the composition root of the project it names other subsystems' services; nothing else in core does.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"
#include "game/installers/SettingsContainer.h"

namespace durnhold {

class ProjectUtilsInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(ProjectUtilsInstaller)

    SettingsContainer* Settings = nullptr; // the run's master settings; its TimeSettings drive the clock

    template <class V>
    void Describe(V& v)
    {
        v("Settings", Settings);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;

    // Stands in for missing clock settings, so the clock always has a day length.
    static constexpr const char* DefaultTimeSettingsPath = "Settings/DefaultTimeSettings";
};

} // namespace durnhold
