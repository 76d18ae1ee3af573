#pragma once
// One block type of the cave branches: what the branch builds for a cell code and how it breaks.
// Tiles are referenced as assets; the breaking look (crack sprites by name) is read by the breakable block.
#include <string>
#include <vector>

#include "game/core/data/BalanceObject.h"

namespace durnhold {

class BlockDescription : public BalanceObject {
public:
    DURN_ASSET(BlockDescription)

    engine::assets::Asset* BlockTile = nullptr;     // the tile drawn for the block
    std::vector<std::string> BreakableSprites;      // crack stages, by sprite name
    engine::assets::Asset* DebuggingTile = nullptr; // the tile of debug views

    template <class V>
    void Describe(V& v)
    {
        v("BlockTile", BlockTile);
        v("BreakableSprites", BreakableSprites);
        v("DebuggingTile", DebuggingTile);
    }
};

} // namespace durnhold
