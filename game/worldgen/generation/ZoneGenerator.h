#pragma once
// Fills the free cells of a cave branch zone by zone: each zone is a ring of distances around the branch's
// entrance; its free cells become blocks of the zone's weighted types, then its void and resource veins are
// laid in, and the zone records whether it may receive a relic.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Grid.h"
#include "engine/core/Math.h"

namespace engine {
class Random;
}

namespace durnhold {

class BiomeDescription;
class IResourceClusterGenerator;
class LevelResourceData;
class LevelVoidData;
class ZoneDescription;
struct ZoneMetadata;

class ZoneGenerator {
public:
    // Zones with more block cells than this (voids taken out) may receive a relic.
    static constexpr int MinCellsForRelic = 10;

    // The zone's record for the branch grid, whose free cells inside the ring are written over. The random
    // source is the branch's: the zone draws from it only the seeds of its own sources (block types, veins).
    static ZoneMetadata CreateMetadata(const ZoneDescription& zone, engine::Grid& grid, engine::Vec2Int enter, engine::Vec2Int size,
                                       const BiomeDescription& biome, const std::string& tierName, engine::Random& random);

    // The free cells with (MinDistance - 1)^2 <= d^2 <= (MaxDistance + 1)^2 from the entrance become blocks,
    // visited column by column; the grid's last column and row are not visited.
    static void GenerateBlocks(ZoneMetadata& record, const ZoneDescription& zone, engine::Grid& grid, engine::Vec2Int enter,
                               engine::Vec2Int size, std::vector<engine::Vec2Int>& cells, const BiomeDescription& biome,
                               engine::Random& blockRandom);
    // Counts the cell in its block type's record and returns the code to write: 4, 5, 6 for the first three
    // types, 9 (left free) beyond.
    static std::uint8_t AddBlock(const BiomeDescription& biome, ZoneMetadata& record, int blockIndex, engine::Vec2Int cell);
    static void GenerateVoids(ZoneMetadata& record, const ZoneDescription& zone, const std::vector<engine::Vec3Int>& cells,
                              const LevelVoidData& vein, IResourceClusterGenerator& generator);
    static void GenerateResources(ZoneMetadata& record, int resourceIndex, const ZoneDescription& zone, engine::Vec3Int enter,
                                  const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein,
                                  IResourceClusterGenerator& generator, const std::string& namePrefix);
};

} // namespace durnhold
