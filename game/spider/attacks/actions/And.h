#pragma once
// Runs every node of its list in order with the same attack, parameters and list.
#include <memory>
#include <span>
#include <vector>

#include "game/spider/attacks/ITurretInputAction.h"

namespace durnhold {
class ProjectileDescription;
class ExplosionDescription;
class LaserDescription;
class TalentParameterTag;
}

namespace durnhold::InputActions {

class And final : public ITurretInputAction {
public:
    DURN_TURRET_ACTION(And)

    std::vector<std::unique_ptr<ITurretInputAction>> Actions;

    template <class V>
    void Describe(V& v)
    {
        v("Actions", Actions);
    }

    void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) override;
};

} // namespace durnhold::InputActions
