#pragma once
// The melee hit: through the attack gate, the first contact whose object carries a contact receiver is hit
// with the enemy's damage by tier at the contact point less its normal. With CheckReflectY an attacker that
// hits something below itself turns upside down first (and stays so). The layer mask handed in only feeds
// the description's targets.
#include <string_view>

#include "engine/physics/PhysicsLayers.h"
#include "game/core/data/Tag.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/enemies/descriptions/AttackUnitAbilityDescriptionBase.h"

namespace durnhold {

class AttackUnitAbilityDescription final : public AttackUnitAbilityDescriptionBase<engine::LayerMask>, public IHealthTransmitter {
public:
    DURN_ASSET(AttackUnitAbilityDescription)
    using UnitAbilityDescriptionBase<engine::LayerMask>::Execute;

    durnhold::TeamTag* TeamTag = nullptr;
    bool CheckReflectY = false;

    bool Execute(IUnitEntity* owner, UnitDescription* description, const engine::LayerMask& customObject, AiContext& context,
                 std::string_view animationTrigger) override;

    std::string_view Name() const override { return "AttackUnitAbilityDescription"; }
    durnhold::TeamTag* Team() const override { return TeamTag; }

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<engine::LayerMask>::Describe(v);
        v("TeamTag", TeamTag);
        v("CheckReflectY", CheckReflectY);
    }
};

} // namespace durnhold
