#pragma once
// An ability powered by the tiers bought in the relic shop, fired from the ability bar by its relic's id.
#include <functional>
#include <string>

namespace durnhold {

class IShopAbility {
public:
    virtual ~IShopAbility() = default;
    // The id of the shop relic that powers it.
    virtual const std::string& Id() const = 0;
    // Uses the ability now; the cooldown in seconds that the bar shows.
    virtual float Activate() = 0;
    // The ability calls back whenever whether it can be used changes.
    virtual void Init(std::function<void(bool)> callback) = 0;
};

} // namespace durnhold
