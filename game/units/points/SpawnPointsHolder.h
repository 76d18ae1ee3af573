#pragma once
// The spawn points under one object (the Spider carries one holder, so waves appear around the machine).
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/units/points/EnemySpawnPoint.h"
#include "game/units/points/PointsHolder.h"

namespace durnhold {

class SpawnPointsHolder final : public PointsHolder<EnemySpawnPoint>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SpawnPointsHolder)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
