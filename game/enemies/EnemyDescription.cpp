/*
 * Looks up damage by tier, clamped at both ends: with three entries, tier -1 reads index 0 and
 * tier 7 reads index 2.
 */
#include "game/enemies/EnemyDescription.h"

#include <stdexcept>
#include <string>

namespace durnhold {

float EnemyDescription::GetDamage(int tier) const
{
    if (Damage.empty())
        throw std::runtime_error(AssetPath() + ": field 'Damage': empty, so there is no damage for tier "
                                 + std::to_string(tier));
    // Relies on the empty check above, since size() - 1 is unsigned and would wrap to a huge
    // index.
    const std::size_t last = Damage.size() - 1;
    // Negative tiers are caught before the cast, which would otherwise turn them into huge values
    // and pick the last entry.
    const std::size_t k = tier < 0 ? 0 : static_cast<std::size_t>(tier);
    return Damage[k < last ? k : last];
}

} // namespace durnhold
