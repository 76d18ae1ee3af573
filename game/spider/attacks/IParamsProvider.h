#pragma once
// The talent parameters an attack reads when it fires: accumulate sums the values listed for a tag (0 for
// none), apply compounds value + value x p over each listed p (unchanged for none), and GetDamage applies the
// tag to a damage taken from the range.
#include "engine/core/Math.h"

namespace durnhold {

class TalentParameterTag;

class IParamsProvider {
public:
    virtual ~IParamsProvider() = default;
    virtual float AccumulateParameter(const TalentParameterTag* tag) const = 0;
    virtual float ApplyParameter(const TalentParameterTag* tag, float value) const = 0;
    virtual bool HasParameter(const TalentParameterTag* tag) const = 0;
    // range: (minimum, maximum).
    virtual float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const = 0;
};

} // namespace durnhold
