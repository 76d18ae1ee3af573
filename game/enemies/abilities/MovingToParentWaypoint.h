#pragma once
// A child walks to one of its parent's waypoints (its own when it has no parent), picked at random, one frame
// after the step starts. A parent without waypoints fails the step.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class MovingToParentWaypoint final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(MovingToParentWaypoint)

    UnitAbilityDescriptionBase<engine::Vec2>* Description = nullptr;

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("Description", Description);
    }

private:
    static engine::async::Task<void> Run(IUnitEntity& unit, MovingToParentWaypoint& self, AiContext& context);
};

} // namespace durnhold
