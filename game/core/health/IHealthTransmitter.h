#pragma once
// Whatever deals a change of health: a projectile's shooter, an enemy, the Spider ramming.
#include <string_view>

namespace durnhold {

class TeamTag;

class IHealthTransmitter {
public:
    virtual ~IHealthTransmitter() = default;
    // Valid until the transmitter changes or goes.
    virtual std::string_view Name() const = 0;
    virtual TeamTag* Team() const = 0;
};

} // namespace durnhold
