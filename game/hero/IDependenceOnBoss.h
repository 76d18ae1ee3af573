#pragma once
// An ability that needs the boss service, when the boss service starts.
namespace durnhold {

class BossEntity;

class IDependenceOnBoss {
public:
    virtual ~IDependenceOnBoss() = default;
    virtual void SetBoss(BossEntity* boss) = 0;
};

} // namespace durnhold
