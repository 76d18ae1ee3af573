#pragma once
// Day length and the relic-shop relics whose bought tiers lengthen it.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/core/data/IRelicBonusSource.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class TimeSettings : public BalanceObject {
public:
    DURN_ASSET(TimeSettings)

    float TimeDayInSeconds = 180.0f;               // s, base length of a day; must be positive
    std::vector<IRelicBonusSource*> AdditiveRelics; // relics whose tiers add seconds to the day
    TalentParameterTag* TimeTag = nullptr;          // the relics' parameter holding those seconds

    template <class V>
    void Describe(V& v)
    {
        v("TimeDayInSeconds", TimeDayInSeconds);
        v("AdditiveRelics", AdditiveRelics);
        v("TimeTag", TimeTag);
    }
};

} // namespace durnhold
