#pragma once
// One entry of a talent's price: a resource and how many of it.
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

struct ResouceData {
    DraggingResourceDescription* Resource = nullptr;
    int Value = 0; // the count

    template <class V>
    void Describe(V& v)
    {
        v("Resource", Resource);
        v("Value", Value);
    }
};

} // namespace durnhold
