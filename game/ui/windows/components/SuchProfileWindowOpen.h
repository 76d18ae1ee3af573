#pragma once
// Moves on to the next window once a profile is chosen: when it starts (OnlyStart) or each time it is
// enabled, a chosen profile closes every window below the top one and opens the next window.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class ProfileEntityContainer;

class SuchProfileWindowOpen final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SuchProfileWindowOpen)

    const WindowAsset* NextWindow = nullptr;
    bool OnlyStart = false;
    bool IsClosePrev = false;

    void Inject(ProfileEntityContainer* container) { Container = container; }

    template <class V>
    void Describe(V& v)
    {
        v("NextWindow", NextWindow);
        v("OnlyStart", OnlyStart);
        v("IsClosePrev", IsClosePrev);
    }

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    void MoveOnWhenChosen();

    ProfileEntityContainer* Container = nullptr;
};

} // namespace durnhold
