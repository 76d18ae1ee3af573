#pragma once
// What a tile map places in a cell: a shared asset that tells the map what to draw there. A cell of a tile
// starts up when the tile is set (its per-cell hook), and the map asks the tile for its look whenever the
// cell's chunk is rebuilt, so a tile may draw each of its cells differently (by the cell's visibility flag,
// by its neighbours).
#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Tilemap;

struct TileData {
    const Sprite* sprite = nullptr; // none: the cell draws nothing
    Color color;                    // multiplies the sprite
};

class TileBase : public assets::Asset {
public:
    // A cell of this tile starts up on the map (the tile was just set there).
    virtual void StartUp(Vec3Int cell, Tilemap& map) const {}
    // The look of one of its cells.
    virtual void GetTileData(Vec3Int cell, const Tilemap& map, TileData& data) const = 0;
};

// The plain tile: one sprite, one colour, for every cell.
class Tile : public TileBase {
public:
    DURN_DESCRIBABLE(Tile)

    const Sprite* Picture = nullptr;
    Color Tint;

    void GetTileData(Vec3Int, const Tilemap&, TileData& data) const override
    {
        data.sprite = Picture;
        data.color = Tint;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Sprite", Picture);
        v("Color", Tint);
    }
};

} // namespace engine
