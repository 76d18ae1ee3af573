#pragma once
// A distance zone of a cave branch: the ring of cells between MinDistanceFromEnterPoint and
// MaxDistanceFromEnterPoint from the branch's entrance, its weighted block types, and its resource and void
// veins. Several biomes generated at once share a zone asset; the generator only reads it.
#include <string>
#include <vector>

#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/settings/LevelResourceData.h"
#include "game/worldgen/settings/LevelVoidData.h"
#include "game/worldgen/settings/LoadedAsset.h"

namespace engine {
class Random;
}

namespace durnhold {

class ZoneDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(ZoneDescription)

    struct BlockPriorityData {
        BlockDescription* Block = nullptr;
        float Priority = 0.0f; // weight of the block type

        template <class V>
        void Describe(V& v)
        {
            v("Block", Block);
            v("Priority", Priority);
        }
    };

    std::string Name;                       // the asset's own name, set on load
    engine::Vec2Int DistanceFromEnterPoint; // cells from the entrance: x the least, y the most
    std::vector<BlockPriorityData> Block;   // never empty in good data
    std::vector<LevelResourceData> Resources; // at most two: 0 the base resource, 1 the rare one
    std::vector<LevelVoidData> Voids;
    bool IsCanPlacingRelic = false;

    int MinDistanceFromEnterPoint() const { return DistanceFromEnterPoint.x; }
    int MaxDistanceFromEnterPoint() const { return DistanceFromEnterPoint.y; }

    // The index of a block type drawn by Priority. An entry without a block type gives instead the first
    // entry of the highest Priority. The caller passes a source of its own (not the tier's), so parallel
    // zone generations never share one. Throws std::runtime_error when the list is empty.
    int GetBlock(engine::Random& random) const;

    template <class V>
    void Describe(V& v)
    {
        v("DistanceFromEnterPoint", DistanceFromEnterPoint);
        v("Block", Block);
        v("Resources", Resources);
        v("Voids", Voids);
        v("IsCanPlacingRelic", IsCanPlacingRelic);
    }

    // Copies the name, derives what the designers' tools derive for resource veins (CountInTheVein,
    // ResourceName) and reports values the generator would fail on.
    void Loaded(engine::assets::FieldReader& reader);
};

} // namespace durnhold
