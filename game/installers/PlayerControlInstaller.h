#pragma once
// The game scene's third installer: fresh copies of the two camera descriptions for each run (what a run
// changes on them does not outlive it), the scene's gamepad navigation controller, the debug-shape store and
// the touch layer's dig-or-vacuum button.
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"

namespace durnhold {

class PlayerControlInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(PlayerControlInstaller)

    std::string Gizmos;                                   // name of the scene object holding the debug shapes
    PlayerCameraDescription* StartDescription = nullptr;  // copied for each run
    SpiderCameraDescription* SpiderDescription = nullptr; // copied for each run

    template <class V>
    void Describe(V& v)
    {
        v("Gizmos", Gizmos);
        v("StartDescription", StartDescription);
        v("SpiderDescription", SpiderDescription);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
