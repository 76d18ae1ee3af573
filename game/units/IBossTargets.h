#pragma once
// The boss as the hero's abilities aim at it: whether a phase runs, the notice of a phase's start and end,
// and the live pain points of its body. The boss service implements it; abilities live beside the boss and
// cannot include it.
#include <span>

#include "engine/core/Event.h"

namespace durnhold {

class ITransform;

class IBossTargets {
public:
    virtual ~IBossTargets() = default;
    virtual bool IsSpawned() const = 0;
    // True when a phase's body appears, false when it dies.
    virtual engine::Event<bool>& OnBossSpawnedStateChange() = 0;
    // Valid until the next call.
    virtual std::span<ITransform* const> DamagablePoints() = 0;
};

} // namespace durnhold
