#pragma once
// Self-destruction on touch: through the attack gate, at the first contact whose collider's layer is in the
// mask handed in, the enemy takes damage of its own maximum health from this description, which kills it.
#include <string_view>

#include "engine/physics/PhysicsLayers.h"
#include "game/core/data/Tag.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/enemies/descriptions/AttackUnitAbilityDescriptionBase.h"

namespace durnhold {

class KamikazeUnitAbilityDescription final : public AttackUnitAbilityDescriptionBase<engine::LayerMask>, public IHealthTransmitter {
public:
    DURN_ASSET(KamikazeUnitAbilityDescription)
    using UnitAbilityDescriptionBase<engine::LayerMask>::Execute;

    TeamTag* m_Team = nullptr;

    bool Execute(IUnitEntity* owner, UnitDescription* description, const engine::LayerMask& customObject, AiContext& context,
                 std::string_view animationTrigger) override;

    std::string_view Name() const override { return "KamikazeUnitAbilityDescription"; }
    TeamTag* Team() const override { return m_Team; }

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<engine::LayerMask>::Describe(v);
        v("Team", m_Team);
    }
};

} // namespace durnhold
