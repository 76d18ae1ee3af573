#pragma once
// The achievements (in the order they are checked), the statistics, and the statistics the profile raises
// itself: story notes read and turrets found past a count.
#include <vector>

#include "game/core/achievements/Achievement.h"
#include "game/core/achievements/Stat.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class AchievementSettings : public BalanceObject {
public:
    DURN_ASSET(AchievementSettings)

    std::vector<Achievement*> Achievements;
    std::vector<Stat*> Stats;
    Stat* StatStoryRoom = nullptr;   // raised by a story note new to the profile
    Stat* StatTurretFound = nullptr; // raised by a turret found once TurretsCount turrets are found
    int TurretsCount = 0;            // turrets

    template <class V>
    void Describe(V& v)
    {
        v("Achievements", Achievements);
        v("Stats", Stats);
        v("StatStoryRoom", StatStoryRoom);
        v("StatTurretFound", StatTurretFound);
        v("TurretsCount", TurretsCount);
    }
};

} // namespace durnhold
