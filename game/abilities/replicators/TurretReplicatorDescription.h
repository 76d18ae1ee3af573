#pragma once
// The turret replicator: a tower that fires bursts of projectiles at enemies, or at the boss's pain points,
// while the Spider stands near it.
#include <vector>

#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/core/data/Tag.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

class TurretReplicatorDescription : public ReplicatorDescription {
public:
    DURN_ASSET(TurretReplicatorDescription)

    TalentParameterTag* QuantityParam = nullptr; // added to the limit
    TalentParameterTag* CostParam = nullptr;     // compounded onto a cost modifier of 1
    TalentParameterTag* CooldownParam = nullptr; // compounded onto AttackCooldown
    int BulletsInRow = 5;          // shots per burst
    float AttackDelayInRow = 0.2f; // s between two shots of a burst (whole milliseconds)
    float SleepDistance = 30.0f;   // world units: a tower at least this far from the Spider rests
    float AttackCooldown = 2.0f;   // s from the end of a burst to the next
    ProjectileDescription* Projectile = nullptr;
    std::vector<UnitDescription*> Priority; // enemy kinds aimed at first, in order
    AudioClipContext Shot;

    template <class V>
    void Describe(V& v)
    {
        ReplicatorDescription::Describe(v);
        v("QuantityParam", QuantityParam);
        v("CostParam", CostParam);
        v("CooldownParam", CooldownParam);
        v("BulletsInRow", BulletsInRow);
        v("AttackDelayInRow", AttackDelayInRow);
        v("SleepDistance", SleepDistance);
        v("AttackCooldown", AttackCooldown);
        v("Projectile", Projectile);
        v("Priority", Priority);
        v("Shot", Shot);
    }
};

} // namespace durnhold
