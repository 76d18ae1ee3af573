#pragma once
// A biome of cave branches: its rooms by size class, block types, resources, relics and distance zones.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/settings/LoadedAsset.h"
#include "game/worldgen/settings/RoomDescription.h"
#include "game/worldgen/settings/RoomSizeTag.h"
#include "game/worldgen/settings/ZoneDescription.h"

namespace durnhold {

class BiomeDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(BiomeDescription)

    struct RoomSize {
        RoomSizeTag* Tag = nullptr;
        std::vector<RoomDescription*> Rooms;

        template <class V>
        void Describe(V& v)
        {
            v("Tag", Tag);
            v("Rooms", Rooms);
        }
    };

    int HPBlock1 = 0; // health of the zones' first block type
    int HPBlock2 = 0;
    int HPBlock3 = 0;
    BlockDescription* UnbreakableBlock = nullptr; // cell code 1
    BlockDescription* FirstBlock = nullptr;       // 4
    BlockDescription* SecondBlock = nullptr;      // 5
    BlockDescription* ThirdBlock = nullptr;       // 6
    BlockDescription* EnterToDungeonBlock = nullptr;
    std::vector<RoomSize> Sizes;
    DraggingResourceDescription* BaseResType = nullptr;
    DraggingResourceDescription* RareResType = nullptr;
    std::vector<DraggingRelicDescription*> Relics;
    std::vector<ZoneDescription*> Zones;
    std::string Name;                      // the asset's own name, set on load
    engine::TileBase* BackgroundTile = nullptr;                        // the cave's back wall, cell by cell
    std::vector<const engine::Sprite*> BackgroundObjectsTilesetSheets; // decorations scattered over it
    int BacgroundElementsCountInRoom = 30; // background dressing per room

    // The first room set whose Tag is this very tag object (tags are identities, not names); null if none.
    const RoomSize* operator[](const RoomSizeTag* tag) const;

    template <class V>
    void Describe(V& v)
    {
        v("HPBlock1", HPBlock1);
        v("HPBlock2", HPBlock2);
        v("HPBlock3", HPBlock3);
        v("UnbreakableBlock", UnbreakableBlock);
        v("FirstBlock", FirstBlock);
        v("SecondBlock", SecondBlock);
        v("ThirdBlock", ThirdBlock);
        v("EnterToDungeonBlock", EnterToDungeonBlock);
        v("Sizes", Sizes);
        v("BaseResType", BaseResType);
        v("RareResType", RareResType);
        v("Relics", Relics);
        v("Zones", Zones);
        v("BackgroundTile", BackgroundTile);
        v("BackgroundObjectsTilesetSheets", BackgroundObjectsTilesetSheets);
        v("BacgroundElementsCountInRoom", BacgroundElementsCountInRoom);
    }

    void Loaded(engine::assets::FieldReader& reader);
};

} // namespace durnhold
