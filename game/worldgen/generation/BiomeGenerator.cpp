/*
 * Builds one branch in a fixed order: RollingRooms draws the size class and the rooms,
 * CalculateRooms measures the chain, CombineRooms writes the shared grid and the enter height, and
 * GenerateZones fills zones from both. The steps share one random generator, so the order and
 * number of draws decide the result for a given seed. Bad designer data leaves as an exception,
 * with no partial branch returned.
 */
#include "game/worldgen/generation/BiomeGenerator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/log/Log.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/generation/MetadataCreatingExtensions.h"
#include "game/worldgen/generation/ZoneGenerator.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"

namespace durnhold {

BiomeMetadata BiomeGenerator::CreateMetadata(const BiomeSpawnSettings& entry, const std::string& tierName, engine::Random& random)
{
    if (!entry.Biome)
        throw std::invalid_argument("A biome entry of " + tierName + " has no biome");
    BiomeMetadata branch;
    branch.RoomLocationIndex = -1;
    branch.Name = entry.Biome->Name;
    Log::i("======" + tierName + "======");
    RollingRooms(entry, branch, tierName, random);
    if (branch.Rooms.empty())
        return branch;
    // A negative offset means the first room has no rows; the branch then returns with its rooms
    // but without a combined grid or zones. Zero is a valid offset and goes on.
    const int offset = MetadataCreatingExtensions::CalculateRooms(branch);
    if (offset >= 0) {
        MetadataCreatingExtensions::CombineRooms(branch, offset);
        GenerateZones(branch, entry, random, tierName);
    }
    return branch;
}

void BiomeGenerator::RollingRooms(const BiomeSpawnSettings& entry, BiomeMetadata& branch, const std::string& tierName, engine::Random& random)
{
    branch.Rooms.clear();
    if (entry.RoomWeight.empty())
        return;
    if (entry.RoomWeight.size() < 3)
        throw std::out_of_range("Biome entry " + branch.Name + " of " + tierName + " has " + std::to_string(entry.RoomWeight.size()) +
                                " size entries, three are weighed");
    // Entries past the third are never weighed, yet they still count as slots below: entry 3
    // supplies the fourth room when the drawn size chains four. If the three weights are all 0,
    // index 0 is taken.
    const float weights[] = {entry.RoomWeight[0].Weight, entry.RoomWeight[1].Weight, entry.RoomWeight[2].Weight};
    float value = 0.0f;
    const int index = MetadataExtentions::Weight(random, value, weights);
    RoomSizeTag* size = entry.RoomWeight.at(static_cast<size_t>(index)).Size;
    if (!size)
        throw std::invalid_argument("Biome entry " + branch.Name + " of " + tierName + " has no size at RoomWeight[" +
                                    std::to_string(index) + "]");
    Log::i(fmt::format("====== {}, {}, Room Count {}, Chance {} ======", tierName, branch.Name, size->RoomCount, value));
    branch.SizeTag = size;

    const BiomeDescription& biome = *entry.Biome;
    // Rooms gather in a local list, so a throw halfway through leaves branch.Rooms empty rather
    // than partly filled.
    std::vector<RoomMetadata> kept;
    // If entry 2 is drawn and its size has RoomCount 2, the rooms come from the sets of entries 0
    // and 1, not from the set of entry 2.
    for (int k = 0; k < size->RoomCount; ++k) {
        if (static_cast<size_t>(k) >= entry.RoomWeight.size())
            throw std::out_of_range("Size " + size->AssetName() + " of " + branch.Name + " in " + tierName + " chains " +
                                    std::to_string(size->RoomCount) + " rooms, but the entry has only " +
                                    std::to_string(entry.RoomWeight.size()) + " size entries");
        const BiomeDescription::RoomSize* set = biome[entry.RoomWeight[static_cast<size_t>(k)].Size];
        // A size the biome has no set for shortens the chain by one room and uses no random draw.
        if (!set)
            continue;
        RoomMetadata room = CreateRoomMetadata(set->Rooms, random);
        // A room with a blank name is dropped here, after its room, enter and exit draws have been
        // used up.
        if (!MetadataExtentions::IsBlank(room.GridName))
            kept.push_back(std::move(room));
    }
    branch.Rooms = std::move(kept);
}

RoomMetadata BiomeGenerator::CreateRoomMetadata(const std::vector<RoomDescription*>& rooms, engine::Random& random)
{
    // The record's blank GridName is what makes RollingRooms leave the slot out.
    if (rooms.empty())
        return {};
    const RoomDescription* room = rooms.at(static_cast<size_t>(random.Next(static_cast<int>(rooms.size()))));
    if (!room)
        throw std::invalid_argument("A room set holds an empty room slot");
    return MetadataCreatingExtensions::CreateRoom(*room, random);
}

void BiomeGenerator::GenerateZones(BiomeMetadata& branch, const BiomeSpawnSettings& entry, engine::Random& random, const std::string& tierName)
{
    const BiomeDescription& biome = *entry.Biome;
    // Zones keep the biome's indexes: an empty slot in the biome's list leaves a default
    // ZoneMetadata at the same index, so later zones don't move up.
    branch.Zones.assign(biome.Zones.size(), ZoneMetadata{});
    // The first room starts at column 0, and EnterHeight is set by CombineRooms, which therefore
    // has to run first.
    const engine::Vec2Int enter{0, branch.EnterHeight};
    for (size_t i = 0; i < biome.Zones.size(); ++i)
        if (const ZoneDescription* zone = biome.Zones[i])
            branch.Zones[i] = ZoneGenerator::CreateMetadata(*zone, branch.Blocks, enter, branch.Size, biome, tierName, random);
}

std::optional<std::vector<std::string>> BiomeGenerator::StartDungeonNamesOf(const BiomeMetadata& branch)
{
    // The first room alone decides; a later room with "Rock" in its name does not make a start
    // branch.
    if (branch.Rooms.empty() || branch.Rooms.front().GridName.find("Rock") == std::string::npos)
        return std::nullopt;
    std::vector<std::string> names;
    names.reserve(branch.Rooms.size());
    for (const RoomMetadata& room : branch.Rooms)
        names.push_back(room.GridName);
    return names;
}

} // namespace durnhold
