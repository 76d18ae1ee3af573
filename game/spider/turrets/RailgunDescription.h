#pragma once
// The railgun: the range its charge rises through and the time one unit of charge takes.
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {

class RailgunDescription : public TurretDescription {
public:
    DURN_ASSET(RailgunDescription)

    engine::Vec2 ChargePowerRange{1.0f, 10.0f};
    float ChargeTime = 1.0f; // s of game time per unit of charge

    template <class V>
    void Describe(V& v)
    {
        TurretDescription::Describe(v);
        v("ChargePowerRange", ChargePowerRange);
        v("ChargeTime", ChargeTime);
    }
};

} // namespace durnhold
