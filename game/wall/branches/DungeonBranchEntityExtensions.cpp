/*
 * Applies one burst of damage to a cave branch's blocks around a point and gathers what the dead
 * ones drop. A first pass over the circle sorts its blocks into breakable targets and unbreakable
 * stops; a second damages each target that no stop shelters. The passes stay apart because the
 * shelter test needs the complete set of stops.
 */
#include "game/wall/branches/DungeonBranchEntityExtensions.h"

#include <cmath>

#include "game/core/utils/Vector3Extensions.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"

namespace durnhold {
namespace {
// The unit vector from the cell toward the centre.
engine::Vec2 TowardCentre(engine::Vec3Int cell, engine::Vec3Int centre)
{
    const double dx = centre.x - cell.x, dy = centre.y - cell.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The centre cell has no direction and gets the zero vector, which matches no unit vector, so
    // a stop there shelters nothing.
    return length > 0.0 ? engine::Vec2{static_cast<float>(dx / length), static_cast<float>(dy / length)} : engine::Vec2{};
}

long long SquaredDistance(engine::Vec3Int a, engine::Vec3Int b)
{
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

std::vector<std::shared_ptr<ResourceEntity>> DungeonBranchEntityExtensions::DestroyPerRadius(
    DungeonBranchEntity& dungeon, std::vector<engine::Vec3Int>& blockPositions, engine::Vec2 startPosition, int radius,
    bool isStopIfUnbreakableBlock, int damage, int additiveLootQuantity)
{
    blockPositions.clear();
    std::vector<std::shared_ptr<ResourceEntity>> loot;
    engine::Vec3Int centre = dungeon.GetCellPosition({startPosition.x, startPosition.y, 0.0f});
    centre.z = 0;
    std::vector<std::shared_ptr<BlockEntity>> targets;
    std::vector<engine::Vec3Int> stopping;
    for (engine::Vec3Int cell : Vector3Extensions::GetCirclePoints(centre, radius)) {
        std::shared_ptr<BlockEntity> block;
        dungeon.TryGetBlock(cell, block, /*isBreakableOnly*/ false);
        if (!block)
            continue;
        if (block->IsBreakable())
            targets.push_back(std::move(block));
        else
            stopping.push_back(cell);
    }
    // The shared pointers keep each block usable after a death handler has dropped it from the
    // branch's maps.
    for (const std::shared_ptr<BlockEntity>& target : targets) {
        const engine::Vec3Int cell = target->BlockPosition();
        if (isStopIfUnbreakableBlock) {
            const engine::Vec2 direction = TowardCentre(cell, centre);
            bool sheltered = false;
            // With the centre at (0,0), a stop at (2,1) shelters a target at (4,2): both
            // directions are about (-0.894, -0.447), and 5 is less than 20. A stop at (-2,-1)
            // points the opposite way and does not.
            for (engine::Vec3Int stop : stopping)
                if ((TowardCentre(stop, centre) - direction).SqrLength() < 1e-10f && SquaredDistance(stop, centre) < SquaredDistance(cell, centre)) {
                    sheltered = true;
                    break;
                }
            if (sheltered)
                continue;
        }
        target->TakeDamage(damage, startPosition, nullptr);
        // Survivors are listed too; only a death adds loot.
        blockPositions.push_back(cell);
        if (target->IsDeath()) {
            const auto& items = target->GetResource({startPosition.x, startPosition.y, 0.0f}, additiveLootQuantity);
            loot.insert(loot.end(), items.begin(), items.end());
            target->Dispose();
        }
    }
    return loot;
}

} // namespace durnhold
