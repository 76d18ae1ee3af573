#pragma once
// What the sound of the nights needs of the enemy roster: the notice raised with true when the first enemy
// of a night wave is made and with false when the last one of the wave is gone.
#include "engine/core/Event.h"

namespace durnhold {

class IWaveNotifier {
public:
    virtual ~IWaveNotifier() = default;
    virtual engine::Event<bool>& OnWaveSpawned() = 0;
};

} // namespace durnhold
