#pragma once
// The rule tile of a tier's wall and of the blocks. Its neighbour rules treat the listed sibling tiles as this
// tile, so a wall meeting them keeps its edges closed; in play each of its cells shows the fog sprite until
// that cell is made visible. Visibility is the cell's, kept by the tile map: revealing one cell leaves every
// other cell of the same tile as it was.
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"

namespace durnhold {

class SiblingTileRule : public engine::TileBase {
public:
    DURN_DESCRIBABLE(SiblingTileRule)

    // Neighbour conditions of a tiling rule.
    static constexpr int This = 1;    // the neighbour is this tile
    static constexpr int NotThis = 2; // the neighbour is not this tile

    bool IsAlwaysVisible = false;                 // never shows the fog sprite
    const engine::Sprite* FogSprite = nullptr;    // shown in play instead of the rule's sprite
    const engine::Sprite* Sprite = nullptr;       // the rule tile's own sprite
    std::vector<engine::assets::Asset*> Siblings; // tiles that count as this tile for the neighbour rules

    template <class V>
    void Describe(V& v)
    {
        v("IsAlwaysVisible", IsAlwaysVisible);
        v("FogSprite", FogSprite);
        v("Sprite", Sprite);
        v("Siblings", Siblings);
    }

    // A cell of this tile starts up: it is visible only when the tile always is.
    void StartUp(engine::Vec3Int cell, engine::Tilemap& map) const override;
    // Whether the cell shows the tile's own sprite.
    bool IsVisible(engine::Vec3Int cell, const engine::Tilemap& map) const;
    // The rule tile's own sprite, or the fog sprite while the cell is hidden.
    void GetTileData(engine::Vec3Int cell, const engine::Tilemap& map, engine::TileData& data) const override;
    // Whether the other tile meets the neighbour condition: This holds for this tile and its siblings,
    // NotThis for any other tile (none included); other conditions always hold.
    bool RuleMatch(int neighbor, const engine::assets::Asset* other) const;

private:
    bool IsSibling(const engine::assets::Asset* other) const;
};

} // namespace durnhold
