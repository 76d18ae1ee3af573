/*
 * Chooses between a tile's own sprite and the fog sprite from the visibility flag the map keeps
 * for each cell, and matches neighbours with siblings counted as this tile.
 */
#include "game/worldgen/tiles/SiblingTileRule.h"

#include <algorithm>

#include "engine/render/Tilemap.h"

namespace durnhold {

// Overwrites the cell's flag, so starting a revealed cell again hides it unless the tile is always
// visible.
void SiblingTileRule::StartUp(engine::Vec3Int cell, engine::Tilemap& map) const { map.SetCellVisible(cell, IsAlwaysVisible); }

bool SiblingTileRule::IsVisible(engine::Vec3Int cell, const engine::Tilemap& map) const
{
    return IsAlwaysVisible || map.IsCellVisible(cell);
}

// Only this tile's list is searched, so the relation is one-way.
bool SiblingTileRule::IsSibling(const engine::assets::Asset* other) const
{
    return other && std::find(Siblings.begin(), Siblings.end(), other) != Siblings.end();
}

bool SiblingTileRule::RuleMatch(int neighbor, const engine::assets::Asset* other) const
{
    switch (neighbor) {
    case This: return other == this || IsSibling(other);
    case NotThis: return other != this && !IsSibling(other);
    default: return true;
    }
}

void SiblingTileRule::GetTileData(engine::Vec3Int cell, const engine::Tilemap& map, engine::TileData& data) const
{
    data.sprite = IsVisible(cell, map) ? Sprite : FogSprite;
}

} // namespace durnhold
