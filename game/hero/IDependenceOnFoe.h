#pragma once
// An ability that needs the enemy roster, when the roster is made.
namespace durnhold {

class FoeEntity;

class IDependenceOnFoe {
public:
    virtual ~IDependenceOnFoe() = default;
    virtual void SetFoe(FoeEntity* foe) = 0;
};

} // namespace durnhold
