#pragma once
// An ability that needs the run's enemies through their narrow interface, when the roster is made.
namespace durnhold {

class IEnemyRoster;

class IDependenceOnEnemyRoster {
public:
    virtual ~IDependenceOnEnemyRoster() = default;
    virtual void SetEnemyRoster(IEnemyRoster* roster) = 0;
};

} // namespace durnhold
