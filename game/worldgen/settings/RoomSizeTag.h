#pragma once
// A size class of cave branches; RoomCount is how many rooms a branch of this class chains.
#include "game/core/data/Tag.h"

namespace durnhold {

class RoomSizeTag : public Tag {
public:
    DURN_ASSET(RoomSizeTag)

    int RoomCount = 0; // rooms of a branch of this size; at most the RoomWeight entries of a biome entry

    template <class V>
    void Describe(V& v)
    {
        v("RoomCount", RoomCount);
    }
};

} // namespace durnhold
