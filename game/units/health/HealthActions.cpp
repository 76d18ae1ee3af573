/*
 * Turns damage, healing and killing into one signed change handed to HealthEntity::Change. Callers
 * pass positive amounts and the sign is chosen here. The helper looks the health up through the
 * receiver on each call, so no state is kept between calls.
 */
#include "game/units/health/HealthActions.h"

#include "game/core/health/HealthChangeContext.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {
namespace {
void Apply(IHealthTransmitter* changer, IHealthReceiver* victim, float delta, engine::Vec2 position)
{
    HealthEntity* health = victim ? victim->Health() : nullptr;
    if (!health)
        return;
    HealthChangeContext context;
    context.Changer = changer;
    context.Victim = victim;
    context.Delta = delta;
    context.Position = position;
    health->Change(context);
}
} // namespace

void HealthActions::Damage(IHealthTransmitter* changer, IHealthReceiver* victim, float healthDelta, engine::Vec2 position)
{
    // Damage of 10 becomes a Delta of -10; with an Armor of -0.5 the health then loses 5.
    Apply(changer, victim, -healthDelta, position);
}

void HealthActions::Damage(TeamTag*, IHealthReceiver* victim, float healthDelta, engine::Vec2 position)
{
    Apply(nullptr, victim, -healthDelta, position);
}

void HealthActions::Heal(IHealthTransmitter* changer, IHealthReceiver* victim, float healthDelta, engine::Vec2 position)
{
    Apply(changer, victim, healthDelta, position);
}

void HealthActions::Kill(TeamTag* team, IHealthReceiver* victim, engine::Vec2 position)
{
    HealthEntity* health = victim ? victim->Health() : nullptr;
    if (!health)
        return;
    // The team pointer selects the overload without a changer, so the record of a kill names none.
    Damage(team, victim, health->Current(), position);
}

} // namespace durnhold
