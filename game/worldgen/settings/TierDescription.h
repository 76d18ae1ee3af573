#pragma once
// A tier of the wall: its rows, its weighted biome entries, its story rooms and its wall tile.
#include <string>
#include <vector>

#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/settings/LoadedAsset.h"
#include "game/worldgen/settings/StoryRoomSpawnSettings.h"
#include "game/worldgen/tiles/SiblingTileRule.h"

namespace durnhold {

class TierDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(TierDescription)

    std::string Name;         // the asset's own name, set on load
    engine::Vec2Int Position; // x the lowest wall row of the tier, y the highest
    std::vector<BiomeSpawnSettings> Biomes;
    StoryRoomSpawnSettings StoryRooms;
    int DistanceBetweenCaves = 0;          // rows left free between branches and story rooms
    int AdditiveDistancePerWowLocation = 5; // rows on each side of a branch with a relic-bearing wow location
    SiblingTileRule* WallTile = nullptr;
    engine::assets::Asset* TierParallax = nullptr; // the template of the tier's background panel (a TierParallax)

    template <class V>
    void Describe(V& v)
    {
        v("Position", Position);
        v("Biomes", Biomes);
        v("StoryRooms", StoryRooms);
        v("DistanceBetweenCaves", DistanceBetweenCaves);
        v("AdditiveDistancePerWowLocation", AdditiveDistancePerWowLocation);
        v("WallTile", WallTile);
        v("TierParallax", TierParallax);
    }

    // Copies the name and reports the entries that would fail the tier's generation.
    void Loaded(engine::assets::FieldReader& reader);
};

} // namespace durnhold
