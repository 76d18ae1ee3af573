#pragma once
// The last installer of the project container: the settings assets every scene reads, each bound from its
// asset as set in the project file. Missing audio settings are reported and stood in for by the defaults,
// since the audio manager cannot be made without them.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/ui/settings/FontSettings.h"
#include "game/tutorial/TutorialSettings.h"

namespace durnhold {

class ProjectSettingsInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(ProjectSettingsInstaller)

    GameAudioSettings* AudioSettings = nullptr;         // the audio manager's
    TutorialSettings* TutorialSettingsAsset = nullptr; // "TutorialSettings"
    FontSettings* FontSettingsAsset = nullptr;         // "FontSettings"

    template <class V>
    void Describe(V& v)
    {
        v("AudioSettings", AudioSettings);
        v("TutorialSettings", TutorialSettingsAsset);
        v("FontSettings", FontSettingsAsset);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
