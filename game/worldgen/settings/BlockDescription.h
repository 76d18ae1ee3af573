#pragma once
// One block type of the cave branches: what the branch builds for a cell code and how it breaks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class BlockDescription : public BalanceObject {
public:
    DURN_ASSET(BlockDescription)

    engine::TileBase* BlockTile = nullptr;                 // the tile drawn for the block
    std::vector<const engine::Sprite*> BreakableSprites;   // crack stages, least cracked first
    // The template of the effect left where the block breaks. Referenced as a plain asset, so the world's data
    // loads without the template machinery; the block reads it as a template.
    engine::assets::Asset* BlockRuinAnimation = nullptr;
    engine::Vec3 BreakingScale{0.05f, 0.06f, 1.0f};        // local scale of the crack view
    engine::TileBase* DebuggingTile = nullptr;             // the tile of debug views
    AudioClipContext DestroyClipContext;                   // the breaking sound

    template <class V>
    void Describe(V& v)
    {
        v("BlockTile", BlockTile);
        v("BreakableSprites", BreakableSprites);
        v("BlockRuinAnimation", BlockRuinAnimation);
        v("BreakingScale", BreakingScale);
        v("DebuggingTile", DebuggingTile);
        v("DestroyClipContext", DestroyClipContext);
    }
};

} // namespace durnhold
