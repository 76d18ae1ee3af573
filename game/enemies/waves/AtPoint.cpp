/*
 * Picks a random spawn point in two passes that share one test, so both must see the same matches
 * in the same order.
 */
#include "game/enemies/waves/AtPoint.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/core/log/Log.h"
#include "game/units/points/EnemySpawnPoint.h"

namespace durnhold::waves {

// Counts, then walks to the chosen one, so a choice allocates nothing.
bool AtPoint::TryGet(std::span<const engine::Ref<EnemySpawnPoint>> spawnPoints, engine::Vec2& position)
{
    position = {};
    const auto matches = [this](const engine::Ref<EnemySpawnPoint>& point) {
        const EnemySpawnPoint* live = point.Get();
        return live && !live->Owner().IsDestroyed() && live->Tag() == Tag;
    };
    int count = 0;
    for (const auto& point : spawnPoints)
        count += matches(point) ? 1 : 0;
    if (count == 0) {
        Log::e("Can't spawn enemy at point with tag '" + (Tag ? Tag->AssetName() : std::string("None")) + "'");
        return false;
    }
    // With three matches k is 0, 1 or 2. The decrement comes after the match test, so only
    // matching points use k up: k = 1 passes the first match and takes the second.
    int k = engine::Random::Global().Range(0, count);
    for (const auto& point : spawnPoints)
        if (matches(point) && k-- == 0) {
            position = point->Owner().Position();
            return true;
        }
    return false;
}

} // namespace durnhold::waves
