#pragma once
// The menu scene's container: the scene's gamepad navigation, one controller that the menu's groups receive.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"

namespace durnhold {

class MenuSceneInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(MenuSceneInstaller)

    template <class V>
    void Describe(V&)
    {
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
