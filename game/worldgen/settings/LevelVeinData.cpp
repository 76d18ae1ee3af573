/*
 * Compares and hashes the settings that vein kinds share. BaseHash uses the same four values as
 * BaseFieldsEqual; a value added to the hash must also be compared, or equal veins could hash
 * apart.
 */
#include "game/worldgen/settings/LevelVeinData.h"

#include <functional>
#include <typeinfo>

namespace durnhold {

bool LevelVeinData::BaseFieldsEqual(const LevelVeinData& other) const
{
    return VeinsCount == other.VeinsCount && CountInTheVein == other.CountInTheVein &&
           MinimalDistanceBetweenVeins == other.MinimalDistanceBetweenVeins;
}

size_t LevelVeinData::BaseHash() const
{
    size_t h = std::hash<int>{}(VeinsCount);
    h = h * 31 + std::hash<int>{}(CountInTheVein.x);
    h = h * 31 + std::hash<int>{}(CountInTheVein.y);
    h = h * 31 + std::hash<int>{}(MinimalDistanceBetweenVeins);
    return h;
}

bool LevelVeinData::Equals(const LevelVeinData& other) const
{
    // The exact types must match, so a derived record never equals a base one here.
    return typeid(*this) == typeid(other) && BaseFieldsEqual(other);
}

size_t LevelVeinData::Hash() const { return BaseHash(); }

} // namespace durnhold
