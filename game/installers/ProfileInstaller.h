#pragma once
// The second installer of the project container: the profile factory, the save files' settings, the save
// repository and the three profile slots. The slots are made at their first request (by the first screen or
// service that needs profiles), and load every save file then.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"
#include "game/core/save/FileSettings.h"

namespace durnhold {

class ProfileInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(ProfileInstaller)

    FileSettings* Settings = nullptr; // how save files are written

    template <class V>
    void Describe(V& v)
    {
        v("Settings", Settings);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
