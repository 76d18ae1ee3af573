#pragma once
// An asset with a stable text id, by which profiles record completed tutorials and bought shop relics.
#include <string>

#include "game/core/data/BalanceObject.h"

namespace durnhold {

class IdentifiableBalanceObject : public BalanceObject {
public:
    std::string InternalId;

    const std::string& Id() const { return InternalId; }

    template <class V>
    void Describe(V& v)
    {
        v("InternalId", InternalId);
    }
};

} // namespace durnhold
