#pragma once
// The ability pop-up opens towards the screen on a phone: pivot (1, 0), anchored y -36, x kept.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ChangePivotOfSkillPopUpForMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChangePivotOfSkillPopUpForMobile)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
};

} // namespace durnhold
