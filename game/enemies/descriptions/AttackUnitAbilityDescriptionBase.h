#pragma once
// The attack gate shared by the attack kinds: an enemy attacks through one description at most once per its
// kind's CooldownSeconds of game time (which stands still while paused). The last attack of each unit is kept
// in AttackTime, keyed by the unit's identity; a unit's first attack always passes. Kinds that attack call
// the gate first and act only when it answers true.
#include <string_view>

#include "engine/core/Time.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/ai/UnitTimeTable.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

template <class T>
class AttackUnitAbilityDescriptionBase : public UnitAbilityDescriptionBase<T> {
public:
    using UnitAbilityDescriptionBase<T>::Execute;

    UnitTimeTable AttackTime; // s of game time of each unit's last attack

    bool Execute(IUnitEntity* owner, UnitDescription* description, const T& customObject, AiContext& context,
                 std::string_view animationTrigger) override
    {
        const auto* enemy = dynamic_cast<const EnemyDescription*>(description);
        if (!enemy || !owner || owner->IsDead())
            return false;
        const double now = engine::Time::TimeSinceStart();
        if (const double* last = AttackTime.Find(*owner); last && now < *last + enemy->CooldownSeconds)
            return false;
        AttackTime.Set(*owner, now);
        return true;
    }
};

} // namespace durnhold
