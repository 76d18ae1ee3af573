#include "game/worldgen/generation/RelicCandidates.h"

#include <algorithm>
#include <cstdint>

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

bool RelicCandidates::ForEach(const BiomeMetadata& branch, const ZoneDescription& zone, const std::vector<engine::Vec2Int>& wowCells,
                              const std::function<bool(engine::Vec2Int)>& visit)
{
    const engine::Grid& grid = branch.Blocks;
    std::vector<std::uint8_t> taken(static_cast<size_t>(grid.Columns()) * static_cast<size_t>(grid.Rows()), 0);
    const auto take = [&](engine::Vec2Int c) {
        if (grid.Contains(c.x, c.y))
            taken[static_cast<size_t>(c.x) * static_cast<size_t>(grid.Rows()) + static_cast<size_t>(c.y)] = 1;
    };
    for (const engine::Vec2Int c : wowCells)
        take(c);
    for (const ZoneMetadata& z : branch.Zones) {
        for (const engine::Vec2Int c : z.Voids.Positions)
            take(c);
        for (const ResourceMetadata& r : z.Resources)
            for (const engine::Vec2Int c : r.Positions)
                take(c);
    }
    const engine::Vec2Int enter{0, branch.EnterHeight};
    const long long min = zone.MinDistanceFromEnterPoint(), max = zone.MaxDistanceFromEnterPoint();
    for (int x = 0; x < grid.Columns(); ++x)
        for (int y = 0; y < grid.Rows(); ++y) {
            const std::uint8_t code = grid.At(x, y);
            if (code < MetadataExtentions::FirstBlockId || code > MetadataExtentions::ThirdBlockId)
                continue;
            const engine::Vec2Int cell{x, y};
            const long long dx = x - enter.x, dy = y - enter.y, d = dx * dx + dy * dy;
            if (cell == enter || d < min * min || d > max * max ||
                taken[static_cast<size_t>(x) * static_cast<size_t>(grid.Rows()) + static_cast<size_t>(y)])
                continue;
            if (!visit(cell))
                return true;
        }
    return false;
}

std::vector<engine::Vec2Int> RelicCandidates::Collect(const BiomeMetadata& branch, const ZoneDescription& zone,
                                                      const std::vector<engine::Vec2Int>& wowCells)
{
    std::vector<engine::Vec2Int> cells;
    ForEach(branch, zone, wowCells, [&](engine::Vec2Int c) {
        cells.push_back(c);
        return true;
    });
    return cells;
}

bool RelicCandidates::Any(const BiomeMetadata& branch, const ZoneDescription& zone, const std::vector<engine::Vec2Int>& wowCells)
{
    return ForEach(branch, zone, wowCells, [](engine::Vec2Int) { return false; });
}

} // namespace durnhold
