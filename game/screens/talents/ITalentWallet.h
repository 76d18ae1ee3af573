#pragma once
// What the talent window needs of the run's wallet: the amount of a resource, paying it, and the notice of
// any change. The composition hands it the run's wallet.
#include "engine/core/Event.h"

namespace durnhold {

class ResourceTag;

class ITalentWallet {
public:
    virtual ~ITalentWallet() = default;
    virtual int Amount(const ResourceTag* resource) const = 0;
    virtual void SetAmount(const ResourceTag* resource, int amount) = 0;
    virtual engine::Event<const ResourceTag*, int>& OnResourceChanged() = 0;
};

} // namespace durnhold
