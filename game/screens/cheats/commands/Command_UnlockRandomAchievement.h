#pragma once
// Debug command: one configured achievement, chosen at random, is unlocked.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class Command_UnlockRandomAchievement final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_UnlockRandomAchievement)

    void DoIt();

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
