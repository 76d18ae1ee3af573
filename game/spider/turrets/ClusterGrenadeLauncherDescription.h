#pragma once
// The grenade launcher: salvos of ProjectileInRow shots, spaced in real time, and the aim dots.
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {

class ClusterGrenadeLauncherDescription : public TurretDescription {
public:
    DURN_ASSET(ClusterGrenadeLauncherDescription)

    int ProjectileInRow = 3;
    float ProjectileInRowDelay = 0.15f; // s of real time between the shots of a salvo
    int DotsCount = 20;
    float DotsInterval = 0.05f;
    float PaintOffset = 0.1f;

    template <class V>
    void Describe(V& v)
    {
        TurretDescription::Describe(v);
        v("ProjectileInRow", ProjectileInRow);
        v("ProjectileInRowDelay", ProjectileInRowDelay);
        v("DotsCount", DotsCount);
        v("DotsInterval", DotsInterval);
        v("PaintOffset", PaintOffset);
    }
};

} // namespace durnhold
