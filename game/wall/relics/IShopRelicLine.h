#pragma once
// A relic-shop line as the wall reads it: its tiers in buying order and the world relic (plan) that unlocks
// each. The relic shop's own element implements it; the wall's relic settings hold the elements as assets.
namespace engine::assets {
class Asset;
}

namespace durnhold {

class DraggingRelicDescription;

class IShopRelicLine {
public:
    virtual ~IShopRelicLine() = default;
    virtual int TierCount() const = 0;
    // The tier asset at index, none outside the line.
    virtual const engine::assets::Asset* TierAt(int index) const = 0;
    // The plan relic of the tier at index, none outside the line or without one.
    virtual const DraggingRelicDescription* PlanRelicAt(int index) const = 0;
};

} // namespace durnhold
