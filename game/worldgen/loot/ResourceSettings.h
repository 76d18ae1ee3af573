#pragma once
// The run's resource kinds for whatever pays resources without a block to break them from: the first is the
// common resource, every other one a rare resource.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

class ResourceSettings : public BalanceObject {
public:
    DURN_ASSET(ResourceSettings)

    std::vector<DraggingResourceDescription*> Resources; // the common one first

    // The first resource of the list; none for an empty list.
    DraggingResourceDescription* Common() const { return Resources.empty() ? nullptr : Resources.front(); }
    // A uniformly chosen resource other than the first; none when the list holds fewer than two.
    DraggingResourceDescription* RandomRare() const;

    template <class V>
    void Describe(V& v)
    {
        v("Resources", Resources);
    }
};

} // namespace durnhold
