#pragma once
// Whatever can be damaged or healed. Its health may be a different object from one call to the next (the
// Spider answers with its shield while that lives, else its hull), so holders ask again instead of keeping it.
#include <string_view>

namespace durnhold {

class HealthEntity;
class TeamTag;

class IHealthReceiver {
public:
    virtual ~IHealthReceiver() = default;
    // Valid until the receiver changes or goes.
    virtual std::string_view Name() const = 0;
    virtual TeamTag* Team() const = 0;
    // Null while the receiver has no health.
    virtual HealthEntity* Health() = 0;
};

} // namespace durnhold
