#pragma once
// An ability that needs the boss, when the boss service starts; it sees the boss through the narrow
// interface the floors below the boss know.
namespace durnhold {

class IBossTargets;

class IDependenceOnBoss {
public:
    virtual ~IDependenceOnBoss() = default;
    virtual void SetBoss(IBossTargets* boss) = 0;
};

} // namespace durnhold
