#pragma once
// The stakes thrower: a charge as the railgun's, and the aim dots that follow it.
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {

class StakesThrowerDescription : public TurretDescription {
public:
    DURN_ASSET(StakesThrowerDescription)

    engine::Vec2 ChargePowerRange{1.0f, 10.0f};
    float ChargeTime = 1.0f;
    int DotsCount = 20;
    float DotsInterval = 0.05f;
    float PaintOffset = 0.1f;
    float TracerUnpinTime = 0.2f; // s of real time the dots stay where a throw was aimed

    template <class V>
    void Describe(V& v)
    {
        TurretDescription::Describe(v);
        v("ChargePowerRange", ChargePowerRange);
        v("ChargeTime", ChargeTime);
        v("DotsCount", DotsCount);
        v("DotsInterval", DotsInterval);
        v("PaintOffset", PaintOffset);
        v("TracerUnpinTime", TracerUnpinTime);
    }
};

} // namespace durnhold
