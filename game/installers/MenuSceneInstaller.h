#pragma once
// The menu scene's installer: the factory that makes the menu's windows and their rows with their
// dependencies filled, and the scene's gamepad navigation, one controller that the menu's groups receive.
// The menu binds no run service, so its registrar hands the session registry only the project's clock and
// no run comes up in the menu.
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
