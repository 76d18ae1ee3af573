#pragma once
// One achievement: an identity tag with the condition that earns it (an empty And, earned at once, when the
// designer sets none).
#include <memory>

#include "game/core/achievements/And.h"
#include "game/core/achievements/IAchievementCondition.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class Achievement : public Tag {
public:
    DURN_ASSET(Achievement)

    std::unique_ptr<IAchievementCondition> Condition = std::make_unique<And>();

    template <class V>
    void Describe(V& v)
    {
        v("Condition", Condition);
    }
};

} // namespace durnhold
