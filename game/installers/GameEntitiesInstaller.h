#pragma once
// The run services of the game scene, bound in the order the session registry starts them (after the clock).
// Until the run's own services exist, the list holds one default run service that is ready at once: a
// registry that holds only the clock never brings a run up, and a switch that waits on the run would never
// end. The first real service of the run takes its place.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"

namespace durnhold {

class GameEntitiesInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(GameEntitiesInstaller)

    template <class V>
    void Describe(V&)
    {
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
