/*
 * Decides when two resource veins count as one and derives the ore range of a cluster. Equals and
 * Hash both go through Identity, so they cannot disagree.
 */
#include "game/worldgen/settings/LevelResourceData.h"

#include <cmath>
#include <functional>

#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

const void* LevelResourceData::Identity() const
{
    // With no resource to compare, a vein equals only itself.
    if (!Description)
        return this;
    if (Description->ResourceTag)
        return Description->ResourceTag;
    return Description;
}

bool LevelResourceData::Equals(const LevelVeinData& other) const
{
    if (&other == this)
        return true;
    const auto* resource = dynamic_cast<const LevelResourceData*>(&other);
    return resource && resource->Identity() == Identity();
}

size_t LevelResourceData::Hash() const
{
    // Only what Equals compares: equal veins with different ore quantities must land in one slot.
    return std::hash<const void*>{}(Identity());
}

void LevelResourceData::CalculateCountBlocks()
{
    // For cells of 1 to 2 ore r is 2; with 3 veins n is 6, and 20 ore gives 3.33, stored as (3,
    // 4).
    const double r = std::round((static_cast<double>(ResourcesCountInBlock.x) + ResourcesCountInBlock.y + 1.0) / 2.0);
    const double n = static_cast<double>(VeinsCount) * r;
    if (n <= 0.0) {
        CountInTheVein = {0, 0};
        return;
    }
    const double perCluster = static_cast<double>(OreQuantity) / n;
    CountInTheVein = {static_cast<int>(std::floor(perCluster)), static_cast<int>(std::ceil(perCluster))};
}

} // namespace durnhold
