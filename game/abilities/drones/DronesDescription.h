#pragma once
// The drones a relic unlocks: how often and how many shots a drone fires, how far it reaches, the enemy kinds
// it prefers, what it fires and the talent keys that change these.
#include <vector>

#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/RelicAbilityDescription.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

class DronesDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(DronesDescription)

    TalentParameterTag* CooldownParam = nullptr;        // compounded onto AttackCooldown
    TalentParameterTag* DroneQuantityParam = nullptr;   // a talent carrying it adds one drone
    TalentParameterTag* BulletsQuantityParam = nullptr; // summed onto BulletsInRow, cut toward zero
    engine::templates::Template* DronePrefab = nullptr; // a template with a Drone on its root
    ProjectileDescription* Projectile = nullptr;        // what a drone fires
    std::vector<UnitDescription*> Priority;             // enemy kinds, preferred first
    float AttackCooldown = 3.0f;                        // s from the end of one burst to the next
    float AttackDelayInRow = 0.1f;                      // s after each shot of a burst
    float MaxAttackRange = 64.0f;                       // world units
    int BulletsInRow = 3;                               // shots per burst
    AudioClipContext Shot;                              // one shot

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("CooldownParam", CooldownParam);
        v("DroneQuantityParam", DroneQuantityParam);
        v("BulletsQuantityParam", BulletsQuantityParam);
        v("DronePrefab", DronePrefab);
        v("Projectile", Projectile);
        v("Priority", Priority);
        v("AttackCooldown", AttackCooldown);
        v("AttackDelayInRow", AttackDelayInRow);
        v("MaxAttackRange", MaxAttackRange);
        v("BulletsInRow", BulletsInRow);
        v("Shot", Shot);
    }
};

} // namespace durnhold
