#pragma once
// The rule tile of a tier's wall. Its neighbour rules treat the listed sibling tiles as this tile, so a wall
// meeting them keeps its edges closed; in play it shows a fog sprite until its cells are made visible.
#include <string>
#include <vector>

#include "game/core/data/BalanceObject.h"

namespace durnhold {

class SiblingTileRule : public BalanceObject {
public:
    DURN_ASSET(SiblingTileRule)

    // Neighbour conditions of a tiling rule.
    static constexpr int This = 1;    // the neighbour is this tile
    static constexpr int NotThis = 2; // the neighbour is not this tile

    struct TileData {
        std::string Sprite;
    };

    bool IsAlwaysVisible = false;                     // never shows the fog sprite
    std::string FogSprite;                            // shown in play instead of the rule's sprite
    std::string Sprite;                               // the rule tile's own sprite
    std::vector<engine::assets::Asset*> Siblings;     // tiles that count as this tile for the neighbour rules
    bool IsVisible = false;                           // run time: set from IsAlwaysVisible when a cell starts up

    template <class V>
    void Describe(V& v)
    {
        v("IsAlwaysVisible", IsAlwaysVisible);
        v("FogSprite", FogSprite);
        v("Sprite", Sprite);
        v("Siblings", Siblings);
    }

    // A cell of this tile starts up.
    void StartUp();
    // Whether the other tile meets the neighbour condition: This holds for this tile and its siblings,
    // NotThis for any other tile (none included); other conditions always hold.
    bool RuleMatch(int neighbor, const engine::assets::Asset* other) const;
    // The rule tile's own data, with the fog sprite in place of the sprite while the tile is hidden.
    TileData GetTileData() const;

private:
    bool IsSibling(const engine::assets::Asset* other) const;
};

} // namespace durnhold
