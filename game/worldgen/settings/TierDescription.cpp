/*
 * Completes a tier after loading by taking over the asset name and reporting, under each field's
 * path, settings that generation could not use, carrying on after a fault so that one load can
 * show several.
 */
#include "game/worldgen/settings/TierDescription.h"

#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/RoomSizeTag.h"

namespace durnhold {

void TierDescription::Loaded(engine::assets::FieldReader& reader)
{
    Name = AssetName();
    if (Position.x > Position.y)
        reader.Error("Position", "expected the lowest row (x) not above the highest (y)");
    for (size_t i = 0; i < Biomes.size(); ++i) {
        const BiomeSpawnSettings& entry = Biomes[i];
        const std::string at = "Biomes[" + std::to_string(i) + "]";
        if (!entry.Biome)
            reader.Error(at + ".Biome", "expected a biome");
        // An empty list is accepted and skips the size checks; only a list with entries must hold
        // at least three.
        if (entry.RoomWeight.empty())
            continue;
        if (entry.RoomWeight.size() < 3) {
            reader.Error(at + ".RoomWeight", "expected at least three size entries, got " + std::to_string(entry.RoomWeight.size()));
            continue;
        }
        // Every entry needs a Size, but only the first three have their RoomCount bounded by the
        // list's length: with 4 entries, a RoomCount of 5 is reported at index 2 and passes at
        // index 3.
        for (size_t k = 0; k < entry.RoomWeight.size(); ++k) {
            const RoomSizeTag* size = entry.RoomWeight[k].Size;
            const std::string sizeAt = at + ".RoomWeight[" + std::to_string(k) + "].Size";
            if (!size)
                reader.Error(sizeAt, "expected a room size tag");
            else if (k < 3 && size->RoomCount > static_cast<int>(entry.RoomWeight.size()))
                reader.Error(sizeAt, "expected a RoomCount of at most the " + std::to_string(entry.RoomWeight.size()) +
                                         " size entries, got " + std::to_string(size->RoomCount));
        }
    }
    if (StoryRooms.Resources.size() != StoryRooms.ResourcesCounts.size())
        reader.Error("StoryRooms.ResourcesCounts", "expected one count per resource");
}

} // namespace durnhold
