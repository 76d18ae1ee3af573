#pragma once
// Developer cheat key of the game scene: F10 gives the chosen profile 100000 Dust. Removes itself when it starts
// unless the build settings enable cheats.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ProfileEntityContainer;

class DustCheat final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DustCheat)

    static constexpr int DustPerPress = 100000;

    void Inject(ProfileEntityContainer* container) { Container = container; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    ProfileEntityContainer* Container = nullptr;
};

} // namespace durnhold
