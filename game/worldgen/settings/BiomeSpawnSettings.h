#pragma once
// A biome entry of a tier: how many branches of the biome the tier tries (one for each whole i < Weight),
// their size classes, and the wow rooms and wow location its branches may carry.
#include <vector>

#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BiomeRoomSpawnWeight.h"
#include "game/worldgen/settings/LocationDescription.h"

namespace durnhold {

struct BiomeSpawnSettings {
    BiomeDescription* Biome = nullptr;
    float Weight = 0.0f;                         // 2.5 gives three attempts
    std::vector<BiomeRoomSpawnWeight> RoomWeight; // the first three are weighed; entry i names room i's set
    std::vector<LocationDescription*> WowRooms;
    LocationDescription* WowLocation = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Biome", Biome);
        v("Weight", Weight);
        v("RoomWeight", RoomWeight);
        v("WowRooms", WowRooms);
        v("WowLocation", WowLocation);
    }
};

} // namespace durnhold
