#pragma once
// One node of an attack tree: what happens when a turret fires, a projectile hits or a flight ends. Nodes keep
// no state between calls; the list carries what the firing source knows (a gravity power, a charge).
#include <span>

namespace durnhold {

class IAttackProvider;
class IParamsProvider;

class ITurretInputAction {
public:
    virtual ~ITurretInputAction() = default;
    virtual void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) = 0;
};

} // namespace durnhold
