#pragma once
// Which achievements back end this build makes: the first creator of the list.
#include <memory>
#include <vector>

#include "game/core/achievements/ISdkCreator.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class SdkSettings : public BalanceObject {
public:
    DURN_ASSET(SdkSettings)

    std::vector<std::unique_ptr<ISdkCreator>> Types;

    // The first entry, none for an empty list.
    ISdkCreator* Creator() const { return Types.empty() ? nullptr : Types.front().get(); }

    template <class V>
    void Describe(V& v)
    {
        v("Types", Types);
    }
};

} // namespace durnhold
