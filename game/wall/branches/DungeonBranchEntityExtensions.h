#pragma once
// The one area-damage routine on a cave branch (bombs, seismic charges, explosive mining): every breakable
// block strictly inside the circle takes the damage, unless an unbreakable one stands nearer on exactly the
// same line from the centre and the caller asks for that shelter. The loot of the blocks that die is made
// and returned; the caller lists it.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class DungeonBranchEntity;
class ResourceEntity;

class DungeonBranchEntityExtensions {
public:
    static std::vector<std::shared_ptr<ResourceEntity>> DestroyPerRadius(DungeonBranchEntity& dungeon, std::vector<engine::Vec3Int>& blockPositions,
                                                                         engine::Vec2 startPosition, int radius, bool isStopIfUnbreakableBlock,
                                                                         int damage, int additiveLootQuantity);
};

} // namespace durnhold
