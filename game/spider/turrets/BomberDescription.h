#pragma once
// The bomber: a plain turret with the aim dots its trajectory talent shows.
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {

class BomberDescription : public TurretDescription {
public:
    DURN_ASSET(BomberDescription)

    int DotsCount = 20;
    float DotsInterval = 0.05f;
    float PaintOffset = 0.1f;

    template <class V>
    void Describe(V& v)
    {
        TurretDescription::Describe(v);
        v("DotsCount", DotsCount);
        v("DotsInterval", DotsInterval);
        v("PaintOffset", PaintOffset);
    }
};

} // namespace durnhold
