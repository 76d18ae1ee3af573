#pragma once
// The bomb a relic unlocks: the hatch on the Spider makes one every Cooldown, up to MaxCount alive; a bomb
// outside the machine and free counts down TimeToExplosion, breaks the blocks within Radius cells, throws the
// bodies within Radius units away and shows the explosion.
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

class BombDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(BombDescription)

    TalentParameterTag* CooldownParam = nullptr; // compounded onto Cooldown
    TalentParameterTag* RangeParam = nullptr;    // compounded onto Radius
    TalentParameterTag* DamageParam = nullptr;   // summed onto Damage
    const engine::templates::Template* Bomb = nullptr;         // a BombView
    const engine::templates::Template* BombSpawnView = nullptr; // the hatch; its animator has the bool "Open"
    int Radius = 0;                  // cells for the blocks, world units for the blast and the effect
    int Damage = 0;                  // per block in the radius
    float Cooldown = 0.0f;           // s between two bombs
    float TimeToExplosion = 0.0f;    // s of real time from arming to the explosion
    float PhysicExplosionPower = 0.0f; // impulse (N·s) given to each body the blast finds
    int MaxCount = 1;                // bombs alive at a time
    int DraggingWeight = 1;          // weight as a carried item
    AudioClipContext ExplosionSound;

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("CooldownParam", CooldownParam);
        v("RangeParam", RangeParam);
        v("DamageParam", DamageParam);
        v("Bomb", Bomb);
        v("BombSpawnView", BombSpawnView);
        v("Radius", Radius);
        v("Damage", Damage);
        v("Cooldown", Cooldown);
        v("TimeToExplosion", TimeToExplosion);
        v("PhysicExplosionPower", PhysicExplosionPower);
        v("MaxCount", MaxCount);
        v("DraggingWeight", DraggingWeight);
        v("ExplosionSound", ExplosionSound);
    }
};

} // namespace durnhold
