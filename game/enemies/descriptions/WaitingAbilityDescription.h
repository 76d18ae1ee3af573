#pragma once
// Standing still: each unit of work brings the enemy to rest; the length of the wait is the description's
// executor and targets (a time target, say).
#include <string_view>

#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class WaitingAbilityDescription final : public UnitAbilityDescriptionBase<float> {
public:
    DURN_ASSET(WaitingAbilityDescription)
    using UnitAbilityDescriptionBase<float>::Execute;

    bool Execute(IUnitEntity* owner, UnitDescription*, const float&, AiContext&, std::string_view) override
    {
        owner->Move({});
        return true;
    }

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<float>::Describe(v);
    }
};

} // namespace durnhold
