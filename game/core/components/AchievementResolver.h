#pragma once
// Catches up the key statistic when its object starts: a chosen profile holding more than four keys sets it
// to five.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/achievements/Stat.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

class AchievementResolver final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AchievementResolver)

    static constexpr int KeysForTheStatistic = 5;

    const Stat* KeyStat = nullptr;

    void Inject(ProfileEntityContainer* profiles) { ProfileContainer = profiles; }

    template <class V>
    void Describe(V& v)
    {
        v("KeyStat", KeyStat);
    }

protected:
    void OnStarted() override;

private:
    ProfileEntityContainer* ProfileContainer = nullptr;
};

} // namespace durnhold
