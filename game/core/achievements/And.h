#pragma once
// Every condition of the list holds (an empty list holds); checked in list order, stopping at the first
// that does not. An entry the designer data failed to give does not hold: broken data earns nothing.
#include <memory>
#include <vector>

#include "game/core/achievements/IAchievementCondition.h"

namespace durnhold {

class And final : public IAchievementCondition {
public:
    DURN_DESCRIBABLE(And)

    std::vector<std::unique_ptr<IAchievementCondition>> Conditions;

    bool IsCompleted(SdkController& sdk) const override
    {
        for (const auto& condition : Conditions)
            if (!condition || !condition->IsCompleted(sdk))
                return false;
        return true;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Conditions", Conditions);
    }
};

} // namespace durnhold
