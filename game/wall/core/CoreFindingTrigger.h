#pragma once
// The area at the core: the machine's arrival marks the chosen profile's IsCoreFind.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/wall/core/ProfileMilestoneTrigger.h"

namespace durnhold {

class CoreFindingTrigger final : public ProfileMilestoneTrigger, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CoreFindingTrigger)

    engine::LayerMask Layer = 0;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", TriggerPath);
        v("Layer", Layer);
    }

protected:
    engine::LayerMask Mask() const override { return Layer; }
    void Mark(ProfileEntity& profile) override;
    const char* MilestoneName() const override { return "CoreFindingTrigger"; }
};

} // namespace durnhold
