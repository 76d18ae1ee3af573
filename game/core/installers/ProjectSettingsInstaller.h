#pragma once
// The last installer of the project container: the settings assets every scene reads, each bound from its
// asset as set in the project file.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"
#include "game/ui/settings/FontSettings.h"
#include "game/ui/settings/TutorialSettings.h"

namespace durnhold {

class ProjectSettingsInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(ProjectSettingsInstaller)

    TutorialSettings* TutorialSettingsAsset = nullptr; // "TutorialSettings"
    FontSettings* FontSettingsAsset = nullptr;         // "FontSettings"

    template <class V>
    void Describe(V& v)
    {
        v("TutorialSettings", TutorialSettingsAsset);
        v("FontSettings", FontSettingsAsset);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
