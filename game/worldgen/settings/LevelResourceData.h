#pragma once
// A resource vein: OreQuantity ore spread over VeinsCount clusters, each cell holding between
// ResourcesCountInBlock.x and .y ore. Two resource veins are one vein when they are the same record or
// carry the same resource (by resource tag), and hash alike exactly then.
#include <string>

#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/settings/LevelVeinData.h"

namespace durnhold {

class LevelResourceData : public LevelVeinData {
public:
    int OreQuantity = 0;                                // ore to place in the zone
    DraggingResourceDescription* Description = nullptr; // the resource; the biome's replaces it at generation
    engine::Vec2Int ResourcesCountInBlock;              // ore per cell: x least, y most
    float SetResourceChance = 0.5f;                     // chance of a thickening step adding ore
    std::string ResourceName;                           // the resource tag's name, for designers

    bool Equals(const LevelVeinData& other) const override;
    size_t Hash() const override;
    std::string ToString() const override { return "LevelResourceData " + ResourceName; }

    // CountInTheVein from the other values, as the designers' tools keep it: with n = VeinsCount x r and
    // r = (x + y + 1) / 2 of ResourcesCountInBlock rounded half away from zero, (floor(Q / n), ceil(Q / n)).
    // A vein with no ore per cluster (n <= 0) gets (0, 0).
    void CalculateCountBlocks();

    // The identity two equal veins share: the resource tag, else the resource, else the record itself. It
    // stays valid as a table key after a copied record is gone.
    const void* Identity() const;

    template <class V>
    void Describe(V& v)
    {
        LevelVeinData::Describe(v);
        v("OreQuantity", OreQuantity);
        v("Description", Description);
        v("ResourcesCountInBlock", ResourcesCountInBlock);
        v("SetResourceChance", SetResourceChance);
        v("ResourceName", ResourceName);
    }
};

} // namespace durnhold
