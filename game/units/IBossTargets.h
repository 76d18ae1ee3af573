#pragma once
// The boss as the Spider's helpers aim at it: whether a boss phase runs, the notice raised with true when one
// begins and with false when it ends, and the body's live pain points. The boss service implements it; the
// abilities live beside the boss and cannot include it.
#include <span>

#include "engine/core/Event.h"

namespace durnhold {

class ITransform;

class IBossTargets {
public:
    virtual ~IBossTargets() = default;
    virtual bool IsSpawned() const = 0;
    virtual engine::Event<bool>& OnBossSpawnedStateChange() = 0;
    // Valid until the next call.
    virtual std::span<ITransform* const> DamagablePoints() = 0;
};

} // namespace durnhold
