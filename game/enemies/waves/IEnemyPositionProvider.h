#pragma once
// Where a wave's spawn step makes its enemy, chosen among the roster's spawn points.
#include <span>

#include "engine/assets/Describable.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace durnhold {

class EnemySpawnPoint;

class IEnemyPositionProvider : public engine::assets::Describable {
public:
    // True with a position, or false with the zero vector.
    virtual bool TryGet(std::span<const engine::Ref<EnemySpawnPoint>> spawnPoints, engine::Vec2& position) = 0;
};

} // namespace durnhold
