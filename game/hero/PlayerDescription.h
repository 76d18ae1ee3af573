#pragma once
// The hero's unit description: how it walks and how much it takes, and the descriptions of its abilities
// that the game scene binds by type. The tools' own descriptions (drill, drag, wallet, vacuum) join it with
// their abilities.
#include <vector>

#include "game/hero/talents/AbilityDescription.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

class PlayerDescription : public UnitDescription {
public:
    DURN_ASSET(PlayerDescription)

    // The tools' own descriptions, each of its tool's type (the tools live above the hero service); the
    // composition binds each by that type.
    AbilityDescription* DrillDescription = nullptr;
    AbilityDescription* DragDescription = nullptr;
    BalanceObject* WalletDescription = nullptr;
    AbilityDescription* ResourceHoover = nullptr;
    std::vector<AbilityDescription*> AbilitiesDescriptions;

    template <class V>
    void Describe(V& v)
    {
        UnitDescription::Describe(v);
        v("DrillDescription", DrillDescription);
        v("DragDescription", DragDescription);
        v("WalletDescription", WalletDescription);
        v("ResourceHoover", ResourceHoover);
        v("AbilitiesDescriptions", AbilitiesDescriptions);
    }
};

} // namespace durnhold
