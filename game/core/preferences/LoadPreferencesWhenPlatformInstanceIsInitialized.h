#pragma once
// For platforms whose preferences live in the platform's save storage: asks every frame whether the
// storage provider is there, and at the first frame it is, has the facade load the preferences and stops.
// On this platform the storage slot stays empty, so it keeps asking.
#include "engine/core/Component.h"

namespace durnhold {

class LoadPreferencesWhenPlatformInstanceIsInitialized final : public engine::Component {
protected:
    void OnUpdate() override;
};

} // namespace durnhold
