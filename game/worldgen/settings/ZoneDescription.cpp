/*
 * Draws a zone's block types by weight and prepares the zone's data after loading. Loaded fills in
 * derived vein values and reports bad ranges, and it replaces an out-of-range seed distance in the
 * record itself. GetBlock changes nothing in the zone, so after loading several generations can
 * draw from it, each with its own random source.
 */
#include "game/worldgen/settings/ZoneDescription.h"

#include <stdexcept>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {
namespace {
// A distance out of range is reported and the vein seeds with the default instead.
void CheckSeedDistance(engine::assets::FieldReader& reader, const std::string& vein, LevelVeinData& data)
{
    // Both limits are allowed, and 0 lets seeds stand on neighbouring cells.
    const int distance = data.MinimalDistanceBetweenVeins;
    if (distance >= 0 && distance <= LevelVeinData::MaxDistanceBetweenVeins)
        return;
    reader.Error(vein + ".MinimalDistanceBetweenVeins", "expected 0 to " + std::to_string(LevelVeinData::MaxDistanceBetweenVeins) +
                                                            " cells, got " + std::to_string(distance));
    // A default-constructed record supplies the fallback, so it follows the default declared in
    // LevelVeinData.
    data.MinimalDistanceBetweenVeins = LevelVeinData{}.MinimalDistanceBetweenVeins;
}
} // namespace

int ZoneDescription::GetBlock(engine::Random& random) const
{
    if (Block.empty())
        throw std::runtime_error("Not contains list of blocks in zone " + AssetName());
    // The weights keep the order of Block, so the drawn index can be used on either list.
    std::vector<float> weights;
    weights.reserve(Block.size());
    for (const auto& entry : Block)
        weights.push_back(entry.Priority);
    float value = 0.0f;
    const int k = MetadataExtentions::Weight(random, value, weights);
    // The bounds-checked access throws std::out_of_range if the drawn index does not fit the list;
    // a negative one becomes a huge size_t and is caught too.
    if (Block.at(static_cast<size_t>(k)).Block)
        return k;
    // The strict comparison keeps the first of equal weights: priorities 2, 5, 5 give index 1.
    size_t best = 0;
    for (size_t i = 1; i < Block.size(); ++i)
        if (Block[i].Priority > Block[best].Priority)
            best = i;
    return static_cast<int>(best);
}

void ZoneDescription::Loaded(engine::assets::FieldReader& reader)
{
    Name = AssetName();
    if (Block.empty())
        reader.Error("Block", "expected at least one block type");
    for (size_t i = 0; i < Block.size(); ++i)
        if (!Block[i].Block)
            reader.Error("Block[" + std::to_string(i) + "].Block", "expected a block type");
    if (DistanceFromEnterPoint.x > DistanceFromEnterPoint.y)
        reader.Error("DistanceFromEnterPoint", "expected the least distance first");
    // Surplus veins are reported but stay in the list, and the loop below still prepares them.
    if (Resources.size() > 2)
        reader.Error("Resources", "expected at most two veins (base and rare), got " + std::to_string(Resources.size()));
    for (size_t i = 0; i < Resources.size(); ++i) {
        LevelResourceData& vein = Resources[i];
        CheckSeedDistance(reader, "Resources[" + std::to_string(i) + "]", vein);
        vein.CalculateCountBlocks();
        // Without a description or its tag, ResourceName keeps the value it had.
        if (vein.Description && vein.Description->ResourceTag)
            vein.ResourceName = vein.Description->ResourceTag->AssetName();
        if (vein.ResourcesCountInBlock.y < vein.ResourcesCountInBlock.x)
            reader.Error("Resources[" + std::to_string(i) + "].ResourcesCountInBlock", "expected the least ore per cell first");
    }
    for (size_t i = 0; i < Voids.size(); ++i) {
        const std::string at = "Voids[" + std::to_string(i) + "]";
        CheckSeedDistance(reader, at, Voids[i]);
        // Equal limits are refused: x 3 with y 3 gives 2 < 3 and is reported, while y 4 gives 3 <
        // 3 and passes.
        if (Voids[i].CountInTheVein.y - 1 < Voids[i].CountInTheVein.x)
            reader.Error(at + ".CountInTheVein", "expected the most cells (y) to exceed the least (x) by at least one");
    }
}

} // namespace durnhold
