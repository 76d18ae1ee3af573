#pragma once
// Never holds: an achievement that statistics cannot earn.
#include "game/core/achievements/IAchievementCondition.h"

namespace durnhold {

class False final : public IAchievementCondition {
public:
    DURN_DESCRIBABLE(False)

    bool IsCompleted(SdkController&) const override { return false; }

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
