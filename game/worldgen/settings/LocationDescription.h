#pragma once
// A designer room with loot: a wow location (attached behind a branch's last exit) or a wow room.
#include <vector>

#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/settings/RoomDescription.h"
#include "game/worldgen/settings/RoomSizeTag.h"

namespace durnhold {

class LocationDescription : public RoomDescription {
public:
    DURN_LOADED_ASSET(LocationDescription)

    std::vector<DraggingRelicDescription*> Relics; // relics the location may hold
    RoomSizeTag* Tag = nullptr;                    // only branches of this size class receive it
    bool CanDouble = false;                        // a wow room that may serve several branches of one tier
    float SpawnChance = 0.0f;                      // 0..1, the wow room's chance roll
    bool CanSpawnScheme = false;
    // The template of the background that covers the room until it is opened (a FadeRoomBackground).
    engine::assets::Asset* BackgroundPrefab = nullptr;

    template <class V>
    void Describe(V& v)
    {
        RoomDescription::Describe(v);
        v("Relics", Relics);
        v("Tag", Tag);
        v("CanDouble", CanDouble);
        v("SpawnChance", SpawnChance);
        v("CanSpawnScheme", CanSpawnScheme);
        v("BackgroundPrefab", BackgroundPrefab);
    }
};

} // namespace durnhold
