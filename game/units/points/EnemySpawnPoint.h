#pragma once
// A scene point where waves make enemies; the wave's spawn step picks points by their tag.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class EnemySpawnPoint : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(EnemySpawnPoint)

    PointTag* SpawnPointTag = nullptr;

    PointTag* Tag() const { return SpawnPointTag; }

    template <class V>
    void Describe(V& v)
    {
        v("SpawnPointTag", SpawnPointTag);
    }
};

} // namespace durnhold
