/*
 * Lays a cover tile over a void cell when constructed and clears it on reveal.
 */
#include "game/wall/blocks/VoidEntity.h"

#include "engine/render/Tilemap.h"

namespace durnhold {

VoidEntity::VoidEntity(const engine::TileBase* transparentTile, engine::Tilemap* decorationTilemap, engine::Vec3Int cell)
    : m_DecorationTilemap(decorationTilemap), m_BlockPosition(cell)
{
    if (decorationTilemap)
        decorationTilemap->SetTile(cell, transparentTile);
}

void VoidEntity::ShowBlockResource()
{
    // Set before the map is checked, so the cell counts as revealed even when its map is gone.
    m_IsVisible = true;
    if (engine::Tilemap* map = m_DecorationTilemap.Get()) {
        map->ClearTile(m_BlockPosition);
        map->RefreshTile(m_BlockPosition);
    }
}

} // namespace durnhold
