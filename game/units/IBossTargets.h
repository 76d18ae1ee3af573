#pragma once
// The boss as the Spider's shop abilities aim at it: whether a boss phase runs, and the pain points that can
// be hurt now. The boss service implements it; abilities live beside the boss and cannot include it.
#include <span>

namespace durnhold {

class ITransform;

class IBossTargets {
public:
    virtual ~IBossTargets() = default;
    virtual bool IsSpawned() const = 0;
    // The shown pain points whose health lives; valid until the next call.
    virtual std::span<ITransform* const> DamagablePoints() = 0;
};

} // namespace durnhold
