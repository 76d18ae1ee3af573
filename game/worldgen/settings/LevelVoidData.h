#pragma once
// A void vein: clusters of empty cells carved into a zone's blocks. CountInTheVein is the designer's range of
// cells per cluster, x the least and y the most (the seed included).
#include "game/worldgen/settings/LevelVeinData.h"

namespace durnhold {

class LevelVoidData : public LevelVeinData {
public:
    // Equal to any void vein with the same settings: two such veins merge their cells.
    bool Equals(const LevelVeinData& other) const override;
    size_t Hash() const override { return BaseHash(); }
    std::string ToString() const override { return "LevelVoidData"; }

    template <class V>
    void Describe(V& v)
    {
        LevelVeinData::Describe(v);
        v("CountInTheVein", CountInTheVein);
    }
};

} // namespace durnhold
