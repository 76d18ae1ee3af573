#pragma once
// The shop abilities by their slot in the ability bar (1 rocket .. 6 tesla coil).
#include "engine/core/Event.h"

namespace durnhold {

class IShopAbilityInput {
public:
    virtual ~IShopAbilityInput() = default;
    virtual engine::Event<int>& OnAbilityShot() = 0;
};

} // namespace durnhold
