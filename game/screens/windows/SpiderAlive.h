#pragma once
// The test the in-game window shortcuts share: they open their window only while the Spider lives.
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

inline bool IsSpiderAlive(SpiderEntity* spider)
{
    const HealthEntity* health = spider ? spider->Health() : nullptr;
    return health && health->IsAlive();
}

} // namespace durnhold
