#pragma once
// What the Spider's camera needs of the boss: whether a boss phase runs, and the notice raised with true when
// one begins and with false when it ends. The boss service implements it.
#include "engine/core/Event.h"

namespace durnhold {

class IBossSpawnNotifier {
public:
    virtual ~IBossSpawnNotifier() = default;
    virtual bool IsSpawned() const = 0;
    virtual engine::Event<bool>& OnBossSpawnedStateChange() = 0;
};

} // namespace durnhold
