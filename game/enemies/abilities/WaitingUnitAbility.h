#pragma once
// Standing still for a while: runs its description with Time and no trigger.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class WaitingUnitAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(WaitingUnitAbility)

    float Time = 0.0f; // s
    UnitAbilityDescriptionBase<float>* TimeDescription = nullptr;

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("Time", Time);
        v("TimeDescription", TimeDescription);
    }
};

} // namespace durnhold
