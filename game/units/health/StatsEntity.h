#pragma once
// A bounded value with its bounds and change notices; the base of HealthEntity, and what bars and counters
// read without knowing what the value is.
#include "engine/core/Event.h"

namespace durnhold {

class StatsEntity {
public:
    virtual ~StatsEntity() = default;

    virtual float Current() const = 0;
    virtual float Min() const = 0;
    virtual float Max() const = 0;
    virtual float Delta() const = 0;

    // Where Current stands between Min and Max; 0 when the range is empty (not 0/0).
    float Ratio() const;

    operator float() const { return Current(); }

    engine::Event<float, float> OnStatsChanged; // new value, old value
    engine::Event<> OnMaxChanged;

protected:
    void RaiseStatsChanged(float newValue, float oldValue) { OnStatsChanged.Raise(newValue, oldValue); }
    void RaiseMaxChanged() { OnMaxChanged.Raise(); }
};

} // namespace durnhold
