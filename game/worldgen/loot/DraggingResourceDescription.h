#pragma once
// A kind of loose loot: a resource broken out of a block, or (as DraggingRelicDescription) a relic or key.
// The world generator reads its name and resource tag; the wall's loot reads the view, sprites and rope
// settings.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/core/data/Tag.h"
#include "game/worldgen/loot/DragSettings.h"
#include "game/worldgen/settings/LoadedAsset.h"

namespace durnhold {

class DraggingResourceDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(DraggingResourceDescription)

    std::string DebugName;                        // label in the generation debug drawing
    engine::Color DebugColor;                     // colour of that drawing
    std::string Name;                             // the asset's own name, set on load; profiles store it
    durnhold::ResourceTag* ResourceTag = nullptr; // the wallet's key
    const engine::Sprite* BlockResourceSprite = nullptr;  // shown on a block that holds it
    const engine::Sprite* WalletResourceSprite = nullptr; // its icon in the wallet
    engine::assets::Asset* View = nullptr;                // the template of one item's scene object (a ResourceView)
    durnhold::DragSettings* DragSettings = nullptr;       // rope settings
    int Weight = 1;                               // drag weight
    float IgnoreResourcesCollisionsSeconds = 0.0f; // s without contacts with other loot after creation
    float PushForce = 0.0f;                       // impulse of a push without a given force
    bool IsIgnoreHoover = false;                  // the vacuum leaves the item alone

    template <class V>
    void Describe(V& v)
    {
        v("DebugName", DebugName);
        v("DebugColor", DebugColor);
        v("ResourceTag", ResourceTag);
        v("BlockResourceSprite", BlockResourceSprite);
        v("WalletResourceSprite", WalletResourceSprite);
        v("View", View);
        v("DragSettings", DragSettings);
        v("Weight", Weight);
        v("IgnoreResourcesCollisionsSeconds", IgnoreResourcesCollisionsSeconds);
        v("PushForce", PushForce);
        v("IsIgnoreHoover", IsIgnoreHoover);
    }

    void Loaded(engine::assets::FieldReader&) { Name = AssetName(); }
};

} // namespace durnhold
