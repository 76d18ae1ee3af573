#pragma once
// A tip condition met while an ability is unlocked (a relic-granted one once its relic is found).
#include "game/hero/talents/AbilityDescription.h"
#include "game/input/tips/IInputCondition.h"

namespace durnhold {

class IsAbilityUnlocked final : public IInputCondition {
public:
    DURN_DESCRIBABLE(IsAbilityUnlocked)

    AbilityDescription* Ability = nullptr;

    bool IsMet() const override { return Ability && Ability->IsUnlocked(); }

    template <class V>
    void Describe(V& v)
    {
        v("Ability", Ability);
    }
};

} // namespace durnhold
