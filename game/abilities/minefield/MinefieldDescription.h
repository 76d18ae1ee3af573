#pragma once
// The minefield a relic unlocks (or that works from the start of every run): how many mines a night wave
// start throws, how they fly and land on the wall face, and what their blast does.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

class MinefieldDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(MinefieldDescription)

    TalentParameterTag* MineCountParam = nullptr;       // summed onto MineSpawnCount
    TalentParameterTag* ExplosionDamageParam = nullptr; // compounded onto ExplosionDamage
    TalentParameterTag* ExplosionRadiusParam = nullptr; // compounded onto ExplosionRadius for the blast's reach
    int MineSpawnCount = 5;                             // mines per wave
    float MineSpawnDelay = 0.3f;                        // s of real time between two throws
    float ThrowingMineTime = 2.0f;                      // s a mine flies
    engine::Vec2 MineSpawnDistance{5.0f, 10.0f};        // least and greatest height of a landing point off the Spider
    float MineSpawnMagnitude = 1.0f;                    // least height between two landing points
    AudioClipContext ThrowMine;                         // one throw
    engine::templates::Template* MinePrefab = nullptr;  // a template with a Mine on its root
    float ExplosionDamage = 10.0f;                      // to each enemy hit
    float ExplosionRadius = 3.0f;                       // height of the blast strip; base of its reach
    float ExplosionDelay = 0.25f;                       // s of real time from contact to blast
    float TriggerRadius = 2.0f;                         // radius of an armed mine's contact zone
    engine::LayerMask EnemiesLayer = 0;                 // the layers the blast damages
    AudioClipContext Explosive;                         // a damaging blast
    AudioClipContext Deploy;                            // a mine landing
    bool IsActivatedOnStart = false;                    // works from the start of the run, without a relic

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("MineCountParam", MineCountParam);
        v("ExplosionDamageParam", ExplosionDamageParam);
        v("ExplosionRadiusParam", ExplosionRadiusParam);
        v("MineSpawnCount", MineSpawnCount);
        v("MineSpawnDelay", MineSpawnDelay);
        v("ThrowingMineTime", ThrowingMineTime);
        v("MineSpawnDistance", MineSpawnDistance);
        v("MineSpawnMagnitude", MineSpawnMagnitude);
        v("ThrowMine", ThrowMine);
        v("MinePrefab", MinePrefab);
        v("ExplosionDamage", ExplosionDamage);
        v("ExplosionRadius", ExplosionRadius);
        v("ExplosionDelay", ExplosionDelay);
        v("TriggerRadius", TriggerRadius);
        v("EnemiesLayer", EnemiesLayer);
        v("Explosive", Explosive);
        v("Deploy", Deploy);
        v("IsActivatedOnStart", IsActivatedOnStart);
    }
};

} // namespace durnhold
