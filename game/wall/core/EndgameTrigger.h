#pragma once
// The area past the end of the game: an arrival marks the chosen profile's IsEndGame.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/wall/core/ProfileMilestoneTrigger.h"

namespace durnhold {

class EndgameTrigger final : public ProfileMilestoneTrigger, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(EndgameTrigger)

    engine::LayerMask LayerMaskValue = 0;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", TriggerPath);
        v("Mask", LayerMaskValue);
    }

protected:
    engine::LayerMask Mask() const override { return LayerMaskValue; }
    void Mark(ProfileEntity& profile) override;
    const char* MilestoneName() const override { return "EndgameTrigger"; }
};

} // namespace durnhold
