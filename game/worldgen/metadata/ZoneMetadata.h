#pragma once
// One distance ring of a cave branch as generated: its blocks by type, its two resources and its voids.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/worldgen/metadata/BlockMetadata.h"
#include "game/worldgen/metadata/ResourceMetadata.h"
#include "game/worldgen/metadata/VoidMetadata.h"

namespace durnhold {

struct ZoneMetadata {
    static constexpr int BaseResourceIndex = 0; // "BaseRes"
    static constexpr int RareResourceIndex = 1; // "RareRes"

    std::string Name;
    std::string RelicName;          // the relic placed here; emptied when it is dug out
    bool IsCanContainsRelic = false;
    std::array<ResourceMetadata, 2> Resources;
    VoidMetadata Voids;
    // One slot per block type of the zone description; a slot stays empty until a cell of its type is placed.
    std::vector<std::optional<BlockMetadata>> Blocks;
};

} // namespace durnhold
