#pragma once
// One size class of a biome entry with its weight.
#include "game/core/data/BalanceObject.h"
#include "game/worldgen/settings/RoomSizeTag.h"

namespace durnhold {

struct BiomeRoomSpawnWeight {
    RoomSizeTag* Size = nullptr;
    float Weight = 0.0f;

    template <class V>
    void Describe(V& v)
    {
        v("Size", Size);
        v("Weight", Weight);
    }
};

} // namespace durnhold
