#pragma once
// The story rooms of a tier: the groups it draws from, how many rooms it tries, their spacing, and the loot
// every story room of the tier holds.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"

namespace durnhold {

struct StoryRoomSpawnSettings {
    std::vector<StoryLocationsHandler*> RoomType;
    int Count = 0; // story rooms the tier tries to create
    int Freq = 0;  // rows between the layout positions of two branches that carry story rooms, at least
    std::vector<DraggingResourceDescription*> Resources;
    std::vector<int> ResourcesCounts; // parallel to Resources

    template <class V>
    void Describe(V& v)
    {
        v("RoomType", RoomType);
        v("Count", Count);
        v("Freq", Freq);
        v("Resources", Resources);
        v("ResourcesCounts", ResourcesCounts);
    }
};

} // namespace durnhold
