#pragma once
// An enemy makes a child of the kind handed in, where it stands, through the roster of its run. A kind with
// IsDeatroyAdterParentDeath is linked to its creator: it goes when the creator goes and may walk to its
// waypoints. Answers whether a child was made (the roster refuses while it may not spawn).
#include <string_view>

#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class EnemyDescription;

class CreateEnemyUnitAbilityDescription final : public UnitAbilityDescriptionBase<EnemyDescription*> {
public:
    DURN_ASSET(CreateEnemyUnitAbilityDescription)
    using UnitAbilityDescriptionBase<EnemyDescription*>::Execute;

    bool Execute(IUnitEntity* owner, UnitDescription* description, EnemyDescription* const& customObject, AiContext& context,
                 std::string_view animationTrigger) override;

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<EnemyDescription*>::Describe(v);
    }
};

} // namespace durnhold
