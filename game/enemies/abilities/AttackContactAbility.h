/*
 * Holds the data for a step that adds no logic of its own: the field list exposes it by name, and
 * Execute passes the mask and trigger on to the description.
 */
#pragma once
// A contact attack: runs its description with the target layers and the attack's trigger.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class AttackContactAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(AttackContactAbility)

    engine::LayerMask TargetLayerMask = 0;
    // Must be set before Execute, which fails the step when this is null.
    UnitAbilityDescriptionBase<engine::LayerMask>* Description = nullptr;
    std::string AnimationTrigger;

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("TargetLayerMask", TargetLayerMask);
        v("Description", Description);
        v("AnimationTrigger", AnimationTrigger);
    }
};

} // namespace durnhold
