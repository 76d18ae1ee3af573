#pragma once
// An ability that aims at the boss through its narrow interface, when the boss service starts.
namespace durnhold {

class IBossTargets;

class IDependenceOnBossTargets {
public:
    virtual ~IDependenceOnBossTargets() = default;
    virtual void SetBossTargets(IBossTargets* boss) = 0;
};

} // namespace durnhold
