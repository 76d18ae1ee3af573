#pragma once
// An ability that owns carried gadgets, whose items the vacuum's suction pulls like loot.
#include <vector>

namespace durnhold {

class ICarriedItem;

class ICarriedItemsContainer {
public:
    virtual ~ICarriedItemsContainer() = default;
    virtual const std::vector<ICarriedItem*>& CarriedItems() const = 0;
};

} // namespace durnhold
