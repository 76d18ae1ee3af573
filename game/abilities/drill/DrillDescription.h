#pragma once
// The drill's settings: the talent parameters that upgrade it, its damage per tick and tick rate, the rays'
// reach and what they hit, the disc sampled around a hit and the two looping sounds.
#include "engine/physics/PhysicsLayers.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/worldgen/settings/LoadedAsset.h"

namespace durnhold {

class DrillDescription : public AbilityDescription {
public:
    DURN_LOADED_ASSET(DrillDescription)

    static constexpr float DefaultTickRate = 3.0f;

    TalentParameterTag* DamageParam = nullptr;
    TalentParameterTag* LuckParam = nullptr;
    TalentParameterTag* SpaceLuckParam = nullptr;
    TalentParameterTag* SizeParam = nullptr;
    TalentParameterTag* RayAngle1Param = nullptr;
    TalentParameterTag* RayAngle2Param = nullptr;
    TalentParameterTag* RayAngle3Param = nullptr;
    TalentParameterTag* SpeedParam = nullptr;
    int TakingBlockHealth = 0;            // damage per drilling tick
    float DrillingTickRate = DefaultTickRate; // drilling ticks per second; not above 0 reads as the default
    float MaximalAngleForDrilling = 0.0f; // degrees; nothing reads it
    float RayDistanceBase = 5.0f;         // units
    float DrillRadius = 0.2f;             // units, the disc sampled around a hit point
    engine::LayerMask RayLayerMask = 0;
    AudioClipContext DrillGunSound;
    AudioClipContext DrillGunDrillingBlockSound;

    template <class V>
    void Describe(V& v)
    {
        AbilityDescription::Describe(v);
        v("DamageParam", DamageParam);
        v("LuckParam", LuckParam);
        v("SpaceLuckParam", SpaceLuckParam);
        v("SizeParam", SizeParam);
        v("RayAngle1Param", RayAngle1Param);
        v("RayAngle2Param", RayAngle2Param);
        v("RayAngle3Param", RayAngle3Param);
        v("SpeedParam", SpeedParam);
        v("TakingBlockHealth", TakingBlockHealth);
        v("DrillingTickRate", DrillingTickRate);
        v("MaximalAngleForDrilling", MaximalAngleForDrilling);
        v("RayDistanceBase", RayDistanceBase);
        v("DrillRadius", DrillRadius);
        v("RayLayerMask", RayLayerMask);
        v("DrillGunSound", DrillGunSound);
        v("DrillGunDrillingBlockSound", DrillGunDrillingBlockSound);
    }

    // A tick rate of 0 would stop the drill for the run, a negative one let it hit every step.
    void Loaded(engine::assets::FieldReader& reader)
    {
        if (!(DrillingTickRate > 0.0f)) {
            reader.Error("DrillingTickRate", "expected a rate above 0; the drill ticks 3 times a second");
            DrillingTickRate = DefaultTickRate;
        }
    }
};

} // namespace durnhold
