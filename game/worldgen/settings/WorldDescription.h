#pragma once
// The wall's designer data: every tier, in any order (the generator sorts a copy by Position).
#include <vector>

#include "engine/render/TileBase.h"
#include "game/core/achievements/Stat.h"
#include "game/worldgen/settings/LoadedAsset.h"
#include "game/worldgen/settings/TierDescription.h"

namespace durnhold {

class WorldDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(WorldDescription)

    std::vector<TierDescription*> Tiers;
    int DistanceToHubForGenerationWallBlock = 0; // rows of wall column drawn above and below the hero
    engine::TileBase* TransparentTile = nullptr;  // the collision tile under blocks and the cover of open cells
    engine::assets::Asset* TierChangeLine = nullptr; // the template of the contact trigger between two tiers
    Stat* StatClouds = nullptr;                     // counted when the hero reaches the clouds

    template <class V>
    void Describe(V& v)
    {
        v("Tiers", Tiers);
        v("DistanceToHubForGenerationWallBlock", DistanceToHubForGenerationWallBlock);
        v("TransparentTile", TransparentTile);
        v("TierChangeLine", TierChangeLine);
        v("StatClouds", StatClouds);
    }

    // Reports missing tiers, tiers whose rows overlap and a wall without a tier spanning row 0.
    void Loaded(engine::assets::FieldReader& reader);
};

} // namespace durnhold
