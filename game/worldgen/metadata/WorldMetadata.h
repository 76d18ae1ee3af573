#pragma once
// The run's whole wall as generated: built once per run, held by the world service, never stored.
#include <vector>

#include "game/worldgen/metadata/TierMetadata.h"

namespace durnhold {

struct WorldMetadata {
    std::vector<TierMetadata> Tiers; // generated tiers, lowest first; a tier that failed is absent
};

} // namespace durnhold
