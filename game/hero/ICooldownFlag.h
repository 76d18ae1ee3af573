#pragma once
// A shop ability's description that keeps its ability's cooldown flag (the rocket's), as the tutorial reads
// it while teaching the ability.
namespace durnhold {

class ICooldownFlag {
public:
    virtual ~ICooldownFlag() = default;
    virtual bool InCooldown() const = 0;
};

} // namespace durnhold
