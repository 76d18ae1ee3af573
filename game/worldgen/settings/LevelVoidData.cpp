/*
 * Void veins are equal when both are voids and their base settings match.
 */
#include "game/worldgen/settings/LevelVoidData.h"

namespace durnhold {

bool LevelVoidData::Equals(const LevelVeinData& other) const
{
    return dynamic_cast<const LevelVoidData*>(&other) != nullptr && BaseFieldsEqual(other);
}

} // namespace durnhold
