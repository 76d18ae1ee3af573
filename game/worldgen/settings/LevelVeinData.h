#pragma once
// The settings of one vein of a zone: how many clusters to seed and how far apart. Vein records are plain
// values inside a zone; the cluster generator matches clusters to veins, and keys its tables, by Equals and
// Hash, which the kinds override and which always agree.
#include <cstddef>
#include <string>

#include "engine/core/Math.h"

namespace durnhold {

class LevelVeinData {
public:
    virtual ~LevelVeinData() = default;

    // Far wider than any cave branch: a seed distance beyond the zone only makes seeding fail until the
    // distance has come down, one cell per 3000 failures. Zones report a larger value when they load.
    static constexpr int MaxDistanceBetweenVeins = 1000;

    int VeinsCount = 0;                  // clusters to seed
    int MinimalDistanceBetweenVeins = 0; // cells between cluster seeds, at least
    engine::Vec2Int CountInTheVein;      // voids: cells per cluster (x min, y max); resources: derived

    // As plain objects: records of different kinds are never equal; base records compare the fields above.
    virtual bool Equals(const LevelVeinData& other) const;
    virtual size_t Hash() const;
    virtual std::string ToString() const { return "LevelVeinData"; }

    template <class V>
    void Describe(V& v)
    {
        v("VeinsCount", VeinsCount);
        v("MinimalDistanceBetweenVeins", MinimalDistanceBetweenVeins);
    }

protected:
    bool BaseFieldsEqual(const LevelVeinData& other) const;
    size_t BaseHash() const;
};

// Hashing and equality of vein records held by pointer, for the generator's tables.
struct LevelVeinDataHash {
    size_t operator()(const LevelVeinData* v) const { return v ? v->Hash() : 0; }
};
struct LevelVeinDataEqual {
    bool operator()(const LevelVeinData* a, const LevelVeinData* b) const { return a == b || (a && b && a->Equals(*b)); }
};

} // namespace durnhold
