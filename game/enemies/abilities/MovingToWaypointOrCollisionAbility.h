#pragma once
// A walk to a waypoint that stops at the first contact with CollisionObjectLayer: the move races a contact
// watcher and the step ends with whichever ends first, the other stopped.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/units/points/WaypointData.h" // complete: the field list resolves references by type
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {


class MovingToWaypointOrCollisionAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(MovingToWaypointOrCollisionAbility)

    engine::LayerMask CollisionObjectLayer = 0;
    WaypointData* Waypoint = nullptr;
    UnitAbilityDescriptionBase<engine::Vec2>* Description = nullptr;
    std::string AnimationTrigger = "Walk";

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("CollisionObjectLayer", CollisionObjectLayer);
        v("Waypoint", Waypoint);
        v("Description", Description);
        v("AnimationTrigger", AnimationTrigger);
    }

private:
    static engine::async::Task<void> Run(IUnitEntity& unit, MovingToWaypointOrCollisionAbility& self, AiContext& context,
                                         engine::Vec2 target);
    static engine::async::Task<void> Watch(IUnitEntity& unit, engine::LayerMask layers, AiContext& copy);
};

} // namespace durnhold
