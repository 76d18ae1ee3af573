#pragma once
// How Dust leaves a broken block: the particle template, how much one particle carries, the swing toward the
// hero and the particles' speed.
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/worldgen/settings/LoadedAsset.h"

namespace durnhold {

class DustDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(DustDescription)

    engine::AnimationCurve SpeedCurve;                       // step fraction 0..1 -> the swing's curve parameter
    int MaxValueOnProjectile = 5;                            // most Dust one particle carries; below 1 reads as 1
    int NumPoints = 20;                                      // steps of the swing; 0 or less: the chase only
    engine::Vec2 Offset{0.0f, 0.0f};                         // (near, far) units from the hero's height: the first bend
    engine::templates::Template* ProjectilePrefab = nullptr; // one particle, with a StartAnimationOnCollision
    engine::Vec2 Speed{18.0f, 20.0f};                        // (min, max) moves per second

    template <class V>
    void Describe(V& v)
    {
        v("SpeedCurve", SpeedCurve);
        v("MaxValueOnProjectile", MaxValueOnProjectile);
        v("NumPoints", NumPoints);
        v("Offset", Offset);
        v("ProjectilePrefab", ProjectilePrefab);
        v("Speed", Speed);
    }

    // A particle that carries nothing would make a payment send particles for ever.
    void Loaded(engine::assets::FieldReader& reader)
    {
        if (MaxValueOnProjectile < 1) {
            reader.Error("MaxValueOnProjectile", "expected at least 1, got " + std::to_string(MaxValueOnProjectile) + "; read as 1");
            MaxValueOnProjectile = 1;
        }
    }
};

} // namespace durnhold
