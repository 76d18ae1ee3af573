#include "game/worldgen/generation/RelicCandidates.h"

#include <algorithm>
#include <unordered_set>

#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/settings/LocationDescription.h"
#include "game/worldgen/settings/ZoneDescription.h"

namespace durnhold {
namespace {

constexpr int BridgeColumns = 6; // the bridge's middle cells, right of the exit

void AddRect(std::vector<engine::Vec2Int>& cells, engine::Vec2Int origin, engine::Vec2Int size)
{
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            cells.push_back(origin + engine::Vec2Int{x, y});
}

// Where a location's room grid starts when its first enter is laid on the given cell; none without enters.
bool Origin(const LocationDescription& location, engine::Vec2Int enterCell, engine::Vec2Int& origin)
{
    if (location.Enters.empty())
        return false;
    const engine::Vec3Int e = location.Enters.front();
    origin = enterCell - engine::Vec2Int{e.x, e.y};
    return true;
}

} // namespace

std::vector<engine::Vec2Int> RelicCandidates::WowCells(const BiomeMetadata& branch, const LocationDescription* wowLocation,
                                                       const LocationDescription* wowRoom)
{
    std::vector<engine::Vec2Int> cells;
    const engine::Vec2Int exit = branch.ExitPos;
    engine::Vec2Int origin;
    if (wowRoom && Origin(*wowRoom, exit, origin))
        AddRect(cells, origin, wowRoom->Size);
    if (wowLocation) {
        cells.push_back(exit);
        AddRect(cells, exit + engine::Vec2Int{1, -1}, {BridgeColumns, 3});
        if (Origin(*wowLocation, exit + engine::Vec2Int{BridgeColumns, 0}, origin))
            AddRect(cells, origin, wowLocation->Size);
    }
    return cells;
}

std::vector<engine::Vec2Int> RelicCandidates::Collect(const BiomeMetadata& branch, const ZoneDescription& zone,
                                                      const std::vector<engine::Vec2Int>& wowCells)
{
    std::unordered_set<engine::Vec2Int> taken(wowCells.begin(), wowCells.end());
    for (const ZoneMetadata& z : branch.Zones) {
        taken.insert(z.Voids.Positions.begin(), z.Voids.Positions.end());
        for (const ResourceMetadata& r : z.Resources)
            taken.insert(r.Positions.begin(), r.Positions.end());
    }
    const engine::Vec2Int enter{0, branch.EnterHeight};
    const long long min = zone.MinDistanceFromEnterPoint(), max = zone.MaxDistanceFromEnterPoint();
    std::vector<engine::Vec2Int> cells;
    for (int x = 0; x < branch.Blocks.Columns(); ++x)
        for (int y = 0; y < branch.Blocks.Rows(); ++y) {
            const std::uint8_t code = branch.Blocks.At(x, y);
            if (code < MetadataExtentions::FirstBlockId || code > MetadataExtentions::ThirdBlockId)
                continue;
            const engine::Vec2Int cell{x, y};
            const long long dx = x - enter.x, dy = y - enter.y, d = dx * dx + dy * dy;
            if (cell == enter || d < min * min || d > max * max || taken.count(cell))
                continue;
            cells.push_back(cell);
        }
    return cells;
}

} // namespace durnhold
