#pragma once
// Debug command: the roster sends the head-swarm wave early in the next run (and turns its tutorials off), or stops doing so.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class CheatsSettings;

class Command_SpawnHeadSwarmWave final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_SpawnHeadSwarmWave)

    CheatsSettings* cheatsSettings = nullptr;

    void ToggleSpawnHeadSwarmWave();

    template <class V>
    void Describe(V& v)
    {
        v("cheatsSettings", cheatsSettings);
    }
};

} // namespace durnhold
