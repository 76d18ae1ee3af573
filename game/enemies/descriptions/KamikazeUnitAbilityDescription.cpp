/*
 * Makes an enemy destroy itself on touch by acting as both the source and the receiver of the
 * damage. The attack gate runs first, then the contacts are searched for one whose layer is in the
 * mask.
 */
#include "game/enemies/descriptions/KamikazeUnitAbilityDescription.h"

#include "engine/physics/Collider.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

bool KamikazeUnitAbilityDescription::Execute(IUnitEntity* owner, UnitDescription* description, const engine::LayerMask& customObject,
                                             AiContext& context, std::string_view animationTrigger)
{
    if (!AttackUnitAbilityDescriptionBase::Execute(owner, description, customObject, context, animationTrigger))
        return false;
    for (const engine::ContactPoint& contact : owner->Contacts()) {
        if (!contact.collider || !LayerMaskExtensions::Contains(customObject, *contact.collider))
            continue;
        auto* self = dynamic_cast<IHealthReceiver*>(owner);
        HealthEntity* health = self ? self->Health() : nullptr;
        // Damage is the maximum, not what is left: a unit at 20 of 50 health takes 50. Without a
        // health entity nothing is dealt, yet the answer is still true.
        if (health)
            HealthActions::Damage(static_cast<IHealthTransmitter*>(this), self, health->Max(), owner->Position());
        // Returning inside the loop keeps several matching contacts from dealing the damage more
        // than once.
        return true;
    }
    return false;
}

} // namespace durnhold
