#pragma once
// The base description of every moving unit, the hero's and each enemy kind's: the view it is made from, how
// it accelerates and how fast it walks, and its health.
#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class UnitDescription : public BalanceObject {
public:
    DURN_ASSET(UnitDescription)

    engine::templates::Template* UnitPrefab = nullptr; // the unit view's template
    bool IsUsedAcceleration = false;                    // the curves below shape starting and stopping
    engine::AnimationCurve StartMovingAcceleration;     // speed factor over s since the unit set off
    engine::AnimationCurve EndMovingAcceleration;       // speed factor over s since the unit began to stop
    float MovementSpeed = 0.0f;                         // world units per s
    float Health = 0.0f;                                // hit points at creation
    bool IsInstantKillable = false;                     // an instant-kill weapon kills it outright
    AudioClipContext HitSound;                          // played when it is hit

    // The size class of an enemy kind; none for the hero.
    virtual MobSizeTag* SizeTag() const { return nullptr; }

    template <class V>
    void Describe(V& v)
    {
        v("UnitPrefab", UnitPrefab);
        v("IsUsedAcceleration", IsUsedAcceleration);
        v("StartMovingAcceleration", StartMovingAcceleration);
        v("EndMovingAcceleration", EndMovingAcceleration);
        v("MovementSpeed", MovementSpeed);
        v("Health", Health);
        v("IsInstantKillable", IsInstantKillable);
        v("HitSound", HitSound);
    }
};

} // namespace durnhold
