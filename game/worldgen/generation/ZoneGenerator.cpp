/*
 * Turns the free cells of a branch grid that lie in one zone's ring into that zone's record.
 * Blocks come first: a type is drawn for the cell, its code goes into the grid, and its position
 * joins the list the later steps work on. Voids are laid over that list and then cut out of it,
 * and the resource veins get what remains, so the order of the steps must stay. The grid is shared
 * between zones: where rings overlap, a cell already given one of the first three block types is
 * no longer free for a later zone.
 */
#include "game/worldgen/generation/ZoneGenerator.h"

#include <unordered_set>

#include "engine/core/Random.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/metadata/ZoneMetadata.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/ZoneDescription.h"
#include "game/worldgen/veins/ClusterGeneratorVisitor.h"

namespace durnhold {
namespace {

// Distances are compared squared, in 64 bits and with both ends included, so no root is taken. For
// distances 5 to 10 the bounds are 16 and 121: an offset of (4, 0) gives 16 and is in, (3, 2)
// gives 13 and is out.
struct Ring {
    long long lo, hi;
    explicit Ring(const ZoneDescription& zone)
    {
        const long long min = zone.MinDistanceFromEnterPoint() - 1LL, max = zone.MaxDistanceFromEnterPoint() + 1LL;
        lo = min * min;
        hi = max * max;
    }
    bool Holds(long long dx, long long dy) const
    {
        const long long d = dx * dx + dy * dy;
        return lo <= d && d <= hi;
    }
};

ResourceTag* TagOf(const DraggingResourceDescription* resource) { return resource ? resource->ResourceTag : nullptr; }

} // namespace

ZoneMetadata ZoneGenerator::CreateMetadata(const ZoneDescription& zone, engine::Grid& grid, engine::Vec2Int enter, engine::Vec2Int size,
                                           const BiomeDescription& biome, const std::string& tierName, engine::Random& random)
{
    ZoneMetadata record;
    record.Name = zone.Name;
    // One slot per weighted block type, empty until AddBlock meets the type's first cell; a type
    // never drawn stays empty.
    record.Blocks.resize(zone.Block.size());

    // The block types get their own source, so the number of cells filled does not shift what the
    // branch's source yields next.
    engine::Random blockRandom = random.Derive();
    std::vector<engine::Vec2Int> cells;
    GenerateBlocks(record, zone, grid, enter, size, cells, biome, blockRandom);

    record.Resources[ZoneMetadata::BaseResourceIndex].Name = "BaseRes";
    record.Resources[ZoneMetadata::RareResourceIndex].Name = "RareRes";

    std::vector<engine::Vec3Int> cells3;
    cells3.reserve(cells.size());
    for (const engine::Vec2Int c : cells)
        cells3.emplace_back(c.x, c.y, 0);
    const engine::Vec3Int enter3{enter.x, enter.y, 0};

    // The zone asset is shared by biomes generated at once: its veins carry this biome's resources only in
    // copies, made before the cluster generator so they outlive the clusters that point at them.
    std::vector<LevelResourceData> veins(zone.Resources.begin(), zone.Resources.end());
    ClusterGeneratorVisitor generator(enter3, (static_cast<std::uint64_t>(random.NextUInt()) << 32) | random.NextUInt());

    for (const LevelVoidData& vein : zone.Voids)
        GenerateVoids(record, zone, cells3, vein, generator);

    // The first vein takes the biome's base resource and the second its rare one, whatever the
    // asset named. A biome without that resource leaves the description null, and the loop below
    // then skips the vein.
    if (!veins.empty()) {
        record.Resources[ZoneMetadata::BaseResourceIndex].Tag = TagOf(biome.BaseResType);
        veins[0].Description = biome.BaseResType;
    }
    if (veins.size() > 1) {
        record.Resources[ZoneMetadata::RareResourceIndex].Tag = TagOf(biome.RareResType);
        veins[1].Description = biome.RareResType;
    }

    // Void cells leave only the working list, so no resource lands in them and they do not count
    // towards a relic. The block records and the grid keep them.
    if (!record.Voids.Positions.empty()) {
        std::unordered_set<engine::Vec2Int> voids(record.Voids.Positions.begin(), record.Voids.Positions.end());
        std::erase_if(cells3, [&](const engine::Vec3Int& c) { return voids.count({c.x, c.y}) != 0; });
    }

    const std::string prefix = tierName + biome.Name;
    for (size_t i = 0; i < veins.size(); ++i)
        if (veins[i].Description && zone.MinDistanceFromEnterPoint() < size.x)
            GenerateResources(record, static_cast<int>(i), zone, enter3, cells3, veins[i], generator, prefix);

    // Cells holding resources still count, as only voids were taken out: 11 cells allow a relic,
    // 10 do not.
    record.IsCanContainsRelic = zone.IsCanPlacingRelic && cells3.size() > static_cast<size_t>(MinCellsForRelic);
    return record;
}

void ZoneGenerator::GenerateBlocks(ZoneMetadata& record, const ZoneDescription& zone, engine::Grid& grid, engine::Vec2Int enter,
                                   engine::Vec2Int size, std::vector<engine::Vec2Int>& cells, const BiomeDescription& biome,
                                   engine::Random& blockRandom)
{
    const Ring ring(zone);
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) {
            std::uint8_t& cell = grid.At(i, j);
            if (cell != MetadataExtentions::ContainsBlockId || !ring.Holds(i - enter.x, j - enter.y))
                continue;
            // Drawn only for accepted cells, so the visiting order decides which cell gets which
            // type; swapping the loops would change the world of a given seed.
            const int k = zone.GetBlock(blockRandom);
            cell = AddBlock(biome, record, k, {i, j});
            cells.emplace_back(i, j);
        }
}

std::uint8_t ZoneGenerator::AddBlock(const BiomeDescription& biome, ZoneMetadata& record, int blockIndex, engine::Vec2Int cell)
{
    auto& slot = record.Blocks.at(static_cast<size_t>(blockIndex));
    if (!slot) {
        slot.emplace();
        // Names count from one: index 0 becomes Block1.
        slot->Name = "Block" + std::to_string(blockIndex + 1);
        const int health[] = {biome.HPBlock1, biome.HPBlock2, biome.HPBlock3};
        slot->BlockHealth = blockIndex < 3 ? health[blockIndex] : 0;
    }
    slot->Count += 1;
    slot->Positions.push_back(cell);
    return blockIndex < 3 ? static_cast<std::uint8_t>(MetadataExtentions::FirstBlockId + blockIndex) : MetadataExtentions::ContainsBlockId;
}

void ZoneGenerator::GenerateVoids(ZoneMetadata& record, const ZoneDescription& zone, const std::vector<engine::Vec3Int>& cells,
                                  const LevelVoidData& vein, IResourceClusterGenerator& generator)
{
    generator.Prepare(cells, vein, &zone, zone.Name);
    auto& positions = record.Voids.Positions;
    // Seeded with the cells of earlier void veins, so a cell covered by two veins is listed once.
    std::unordered_set<engine::Vec2Int> known(positions.begin(), positions.end());
    for (const ClusterData& cluster : generator[&zone]) {
        // Clusters are fetched by zone, not by vein, so those of another vein are told apart by
        // their vein data.
        if (!cluster.VeinData || !vein.Equals(*cluster.VeinData))
            continue;
        for (const engine::Vec3Int& p : cluster.ResourcePosition)
            if (known.insert({p.x, p.y}).second)
                positions.emplace_back(p.x, p.y);
    }
    // Set from the whole list rather than added to, since the positions of earlier veins are
    // already in it.
    record.Voids.Count = static_cast<int>(positions.size());
}

void ZoneGenerator::GenerateResources(ZoneMetadata& record, int resourceIndex, const ZoneDescription& zone, engine::Vec3Int enter,
                                      const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein,
                                      IResourceClusterGenerator& generator, const std::string& namePrefix)
{
    // A third vein has no record: the failure ends the tier, as bad designer data should.
    ResourceMetadata& resource = record.Resources.at(static_cast<size_t>(resourceIndex));
    // CreateMetadata passes cells chosen by this same ring; the filter matters to a caller with a
    // wider list.
    const Ring ring(zone);
    std::vector<engine::Vec3Int> inRing;
    inRing.reserve(cells.size());
    for (const engine::Vec3Int& c : cells)
        if (ring.Holds(c.x - enter.x, c.y - enter.y))
            inRing.push_back(c);

    const std::string resourceName = vein.Description ? vein.Description->Name : std::string();
    generator.Prepare(inRing, vein, &zone, namePrefix + " " + zone.Name + " " + resourceName);
    for (const ClusterData& cluster : generator[&zone]) {
        if (!cluster.VeinData || !vein.Equals(*cluster.VeinData))
            continue;
        for (size_t i = 0; i < cluster.ResourcePosition.size(); ++i) {
            resource.Positions.emplace_back(cluster.ResourcePosition[i].x, cluster.ResourcePosition[i].y);
            // Positions and PosCounts run in parallel, so a position without a count gets 0 to
            // keep the indices aligned.
            resource.PosCounts.push_back(i < cluster.ResourceCount.size() ? cluster.ResourceCount[i] : 0);
        }
        resource.Count += cluster.GeneratedOre;
    }
}

} // namespace durnhold
