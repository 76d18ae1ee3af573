/*
 * Looks up a biome's rooms by size class and, once the fields are read, takes over the asset's
 * name and reports null references by their path.
 */
#include "game/worldgen/settings/BiomeDescription.h"

#include "game/worldgen/settings/RoomDescription.h"
#include "game/worldgen/settings/ZoneDescription.h"

namespace durnhold {

// The result points into Sizes, so it holds only while that vector is unchanged.
const BiomeDescription::RoomSize* BiomeDescription::operator[](const RoomSizeTag* tag) const
{
    for (const RoomSize& size : Sizes)
        if (size.Tag == tag)
            return &size;
    return nullptr;
}

void BiomeDescription::Loaded(engine::assets::FieldReader& reader)
{
    Name = AssetName();
    for (size_t i = 0; i < Sizes.size(); ++i) {
        const std::string at = "Sizes[" + std::to_string(i) + "]";
        if (!Sizes[i].Tag)
            reader.Error(at + ".Tag", "expected a room size tag");
        // Both indices go into the path: a null second room in the first set is reported as
        // Sizes[0].Rooms[1].
        for (size_t r = 0; r < Sizes[i].Rooms.size(); ++r)
            if (!Sizes[i].Rooms[r])
                reader.Error(at + ".Rooms[" + std::to_string(r) + "]", "expected a room, got null");
    }
    for (size_t i = 0; i < Zones.size(); ++i)
        if (!Zones[i])
            reader.Error("Zones[" + std::to_string(i) + "]", "expected a zone, got null");
}

} // namespace durnhold
