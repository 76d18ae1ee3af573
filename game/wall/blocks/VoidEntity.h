#pragma once
// An empty void cell inside a cave branch's rock: covered by the transparent tile on the decoration map until
// the fog reveals it, open space for the fog's fill.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/wall/blocks/IDungeonTileEntity.h"

namespace engine {
class TileBase;
class Tilemap;
} // namespace engine

namespace durnhold {

class VoidEntity : public IDungeonTileEntity {
public:
    // Puts the transparent tile on the decoration map at the cell.
    VoidEntity(const engine::TileBase* transparentTile, engine::Tilemap* decorationTilemap, engine::Vec3Int cell);

    bool IsVisible() const override { return m_IsVisible; }
    bool IsTransparent() const override { return true; }
    engine::Vec3Int BlockPosition() const override { return m_BlockPosition; }
    // Takes the cover away.
    void ShowBlockResource() override;

private:
    engine::Ref<engine::Tilemap> m_DecorationTilemap;
    bool m_IsVisible = false;
    engine::Vec3Int m_BlockPosition;
};

} // namespace durnhold
