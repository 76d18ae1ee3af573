/*
 * Turns a unit's current contacts into one melee hit: the gate admits the attack, the contacts are
 * searched for a receiver handler, and that handler names the victim for the hit point. Damage is
 * dealt only when each of these stages succeeds; otherwise the answer is false.
 */
#include "game/enemies/descriptions/AttackUnitAbilityDescription.h"

#include "engine/physics/Collider.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/core/log/Log.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/descriptions/ContactVictims.h"
#include "game/units/health/HealthActions.h"

namespace durnhold {

bool AttackUnitAbilityDescription::Execute(IUnitEntity* owner, UnitDescription* description, const engine::LayerMask& customObject,
                                           AiContext& context, std::string_view animationTrigger)
{
    // Must stay first: it rejects a null or dead owner before the contacts are read. It also
    // records the attack time, so an attempt that finds no victim still starts the cooldown.
    if (!AttackUnitAbilityDescriptionBase::Execute(owner, description, customObject, context, animationTrigger))
        return false;
    IContactHealthReceiverHandler* handler = nullptr;
    engine::Vec2 hitPoint;
    for (const engine::ContactPoint& contact : owner->Contacts()) {
        if (!contact.collider)
            continue;
        if ((handler = ContactVictims::ReceiverHandlerOf(*contact.collider))) {
            // Shifts the point against the normal: point (3, 2) with normal (0, 1) gives (3, 1).
            // An owner at height 2 then counts as hitting below itself.
            hitPoint = contact.point - contact.normal;
            break;
        }
    }
    if (!handler) {
        Log::iDebug("Victim is null");
        return false;
    }
    if (CheckReflectY && hitPoint.y < owner->Position().y)
        owner->ReflectY(-1.0f);
    IHealthReceiver* victim = handler->GetReceiver({hitPoint.x, hitPoint.y, 0.0f});
    if (!victim) {
        Log::iDebug("Receiver is null");
        return false;
    }
    // The gate made this same cast but answers only a bool, so it is repeated here to reach the
    // damage table.
    const auto* enemy = dynamic_cast<const EnemyDescription*>(description);
    if (!enemy)
        return false;
    const int tier = context.FoeEntity ? context.FoeEntity->DamageTier() : 0;
    HealthActions::Damage(static_cast<IHealthTransmitter*>(this), victim, enemy->GetDamage(tier), hitPoint);
    return true;
}

} // namespace durnhold
