#pragma once
// Holds when a statistic's value meets the comparator (for example at least 3).
#include "game/core/utils/Comparator.h"
#include "game/core/achievements/IAchievementCondition.h"
#include "game/core/achievements/Stat.h"

namespace durnhold {


class StatCondition final : public IAchievementCondition {
public:
    DURN_DESCRIBABLE(StatCondition)

    durnhold::Comparator<int> Comparator;
    const durnhold::Stat* Stat = nullptr;

    bool IsCompleted(SdkController& sdk) const override;

    template <class V>
    void Describe(V& v)
    {
        v("Comparator", Comparator);
        v("Stat", Stat);
    }
};

} // namespace durnhold
