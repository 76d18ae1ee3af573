#pragma once
// What the core services read of a relic-shop relic: the bonus of its bought tiers for one parameter.
// The relic shop implements it; the core only holds the interface.

namespace durnhold {

class TalentParameterTag;

class IRelicBonusSource {
public:
    virtual ~IRelicBonusSource() = default;
    virtual float GetValue(const TalentParameterTag* tag) const = 0;
};

} // namespace durnhold
