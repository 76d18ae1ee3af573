/*
 * Picks a rare resource through the global random source.
 */
#include "game/worldgen/loot/ResourceSettings.h"

#include "engine/core/Random.h"

namespace durnhold {

DraggingResourceDescription* ResourceSettings::RandomRare() const
{
    if (Resources.size() < 2)
        return nullptr;
    // Starting at 1 skips the common resource: three entries give 1 or 2.
    const int index = engine::Random::Global().Range(1, static_cast<int>(Resources.size()));
    return Resources[static_cast<size_t>(index)];
}

} // namespace durnhold
