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

    std::vector<AbilityDescription*> AbilitiesDescriptions;

    template <class V>
    void Describe(V& v)
    {
        UnitDescription::Describe(v);
        v("AbilitiesDescriptions", AbilitiesDescriptions);
    }
};

} // namespace durnhold
