#pragma once
// One layout of the construction window: the canvas offset of each card from the Spider, in card order.
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

struct ReplicatorPosition {
    std::vector<engine::Vec2> Offset; // canvas units

    template <class V>
    void Describe(V& v)
    {
        v("Offset", Offset);
    }
};

} // namespace durnhold
