#pragma once
// The cells of a cave branch where a zone's relic can lie and be found: blocks in the zone's ring that no
// void, ore or wow content will take when the branch is built. A relic given to a zone without such a cell
// would be destroyed unseen by the build, so generation places relics only in zones that have one.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class LocationDescription;
class ZoneDescription;
struct BiomeMetadata;

class RelicCandidates {
public:
    // Branch grid cells that the branch's wow content covers: for a wow room its whole rectangle laid with
    // its first enter on the exit; for a wow location the exit, the bridge (six columns right of the exit,
    // one row above and below) and the location's rectangle behind it. Either location may be null.
    static std::vector<engine::Vec2Int> WowCells(const BiomeMetadata& branch, const LocationDescription* wowLocation,
                                                 const LocationDescription* wowRoom);

    // Block cells (codes 4 to 6) with MinDistance^2 <= d^2 <= MaxDistance^2 from the entrance, the entrance
    // itself excluded, that are neither a void nor an ore cell of any zone nor in wowCells. Column by column.
    static std::vector<engine::Vec2Int> Collect(const BiomeMetadata& branch, const ZoneDescription& zone,
                                                const std::vector<engine::Vec2Int>& wowCells);
    // Whether there is at least one such cell.
    static bool Any(const BiomeMetadata& branch, const ZoneDescription& zone, const std::vector<engine::Vec2Int>& wowCells);

private:
    // Visits the cells in that order until visit returns false; true when it was stopped.
    static bool ForEach(const BiomeMetadata& branch, const ZoneDescription& zone, const std::vector<engine::Vec2Int>& wowCells,
                        const std::function<bool(engine::Vec2Int)>& visit);
};

} // namespace durnhold
