#pragma once
// The designer data of a dash along the wall, one asset per direction (bound by the ids "Down" and "Up"): the
// curves of its two phases, the relic whose bought tier powers it, the keys of its tier values, the camera it
// pushes, its optional speed effect and the layers of the wall's border that end it early.
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

class DashDownDescription : public BalanceObject {
public:
    DURN_ASSET(DashDownDescription)

    engine::AnimationCurve SpeedCurve;             // air phase: phase time 0..1 -> fraction of the distance
    engine::AnimationCurve WallSlidingSpeedCurve;  // wall phase: the same for the sliding distance
    ShopRelicElement* RelicElement = nullptr;      // its id is the ability's id
    SpiderCameraDescription* CameraDescription = nullptr; // pushed while the dash runs
    const engine::templates::Template* SpeedEffectOptionalObject = nullptr; // none: no speed effect
    engine::Vec2 SpeedEffectLifeTime{0.0f, 0.0f};  // the window [x, y) of air-phase time that shows the effect
    TalentParameterTag* DistanceOnAir = nullptr;   // world units of the air phase
    TalentParameterTag* DistanceOnWall = nullptr;  // world units of the wall phase
    TalentParameterTag* SpeedMultiplier = nullptr; // air-phase rate: its time grows by frame time x rate
    TalentParameterTag* Cooldown = nullptr;        // s returned by Activate
    TalentParameterTag* SpeedSliderMultiplier = nullptr; // wall-phase rate
    engine::LayerMask BorderLayerMask = 0;         // layers of the wall's border colliders

    const std::string& Id() const
    {
        static const std::string none;
        return RelicElement ? RelicElement->Id() : none;
    }

    template <class V>
    void Describe(V& v)
    {
        v("SpeedCurve", SpeedCurve);
        v("WallSlidingSpeedCurve", WallSlidingSpeedCurve);
        v("RelicElement", RelicElement);
        v("CameraDescription", CameraDescription);
        v("SpeedEffectOptionalObject", SpeedEffectOptionalObject);
        v("SpeedEffectLifeTime", SpeedEffectLifeTime);
        v("DistanceOnAir", DistanceOnAir);
        v("DistanceOnWall", DistanceOnWall);
        v("SpeedMultiplier", SpeedMultiplier);
        v("Cooldown", Cooldown);
        v("SpeedSliderMultiplier", SpeedSliderMultiplier);
        v("BorderLayerMask", BorderLayerMask);
    }
};

} // namespace durnhold
