#pragma once
// An ability that needs to find the hero's other abilities: the lookup answers the first whose run-time type is
// exactly the given one, or none.
#include <functional>
#include <typeindex>

namespace durnhold {

class IPlayerAbility;

class IDependenceOnAnotherAbility {
public:
    virtual ~IDependenceOnAnotherAbility() = default;
    virtual void SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) = 0;
};

} // namespace durnhold
