#pragma once
// A group of story locations a tier may draw from, tried with its Chance. A group that cannot double gives
// at most one room in the whole run.
#include <vector>

#include "game/worldgen/settings/LoadedAsset.h"
#include "game/worldgen/settings/StoryLocationDescription.h"

namespace durnhold {

class StoryLocationsHandler : public BalanceObject {
public:
    DURN_LOADED_ASSET(StoryLocationsHandler)

    float Chance = 0.0f; // 0..1
    std::vector<StoryLocationDescription*> Locations;
    bool CanDoubleInRun = false;

    template <class V>
    void Describe(V& v)
    {
        v("Chance", Chance);
        v("Locations", Locations);
        v("CanDoubleInRun", CanDoubleInRun);
    }

    // A group without locations would fail every tier whose roll picks it.
    void Loaded(engine::assets::FieldReader& reader);
};

} // namespace durnhold
