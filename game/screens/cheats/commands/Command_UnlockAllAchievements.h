#pragma once
// Debug command: every configured achievement is unlocked.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class Command_UnlockAllAchievements final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_UnlockAllAchievements)

    void UnlockAllAchievements();

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
