#pragma once
// The usual ways to change a receiver's health: each builds the record, applies it to the receiver's current
// health through the rule and drops the result (a refused change is silent). A receiver without health is
// left alone.
#include "engine/core/Math.h"

namespace durnhold {

class IHealthReceiver;
class IHealthTransmitter;
class TeamTag;

class HealthActions {
public:
    // Projectiles, rockets, mines, shock waves, tesla coils, the Spider's ramming, the boss, enemy attacks.
    static void Damage(IHealthTransmitter* changer, IHealthReceiver* victim, float healthDelta, engine::Vec2 position);
    // Explosions and lasers, which have no changer; the team is not used.
    static void Damage(TeamTag* team, IHealthReceiver* victim, float healthDelta, engine::Vec2 position);
    static void Heal(IHealthTransmitter* changer, IHealthReceiver* victim, float healthDelta, engine::Vec2 position);
    // Damage of the victim's whole current health, read before the rule runs (armour still scales it).
    static void Kill(TeamTag* team, IHealthReceiver* victim, engine::Vec2 position);
};

} // namespace durnhold
