#pragma once
// How the camera jolts when the Spider is hurt: the least time between two shakes, how far it moves, the
// amplitude over time (the last key's time is the shake's length) and how much a zoomed-out camera damps it.
#include <type_traits>

#include "engine/render/AnimationCurve.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class ShakeCameraDescription : public BalanceObject {
public:
    DURN_ASSET(ShakeCameraDescription)

    float TimeBetweenStartShaking = 0.5f; // s of scaled game time between the starts of two shakes
    float AmlitudeDistance = 0.3f;        // world units at amplitude 1
    engine::AnimationCurve Amplitide;     // amplitude over s
    float Coef = 3.0f;                    // damping per world unit of zoom beyond the start size; must be above 1

    template <class V>
    void Describe(V& v)
    {
        v("TimeBetweenStartShaking", TimeBetweenStartShaking);
        v("AmlitudeDistance", AmlitudeDistance);
        v("Amplitide", Amplitide);
        v("Coef", Coef);
        if constexpr (std::is_same_v<V, engine::assets::FieldReader>) {
            if (!(Coef >= 1.0f)) {
                v.Error("Coef", "must be 1 or more, 3 is used");
                Coef = 3.0f;
            }
        }
    }
};

} // namespace durnhold
