#pragma once
// When the run's weather may change on its own: only with the hero deep inside the wall, and not sooner
// than a cooldown after the last roll.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class WeatherSetting : public BalanceObject {
public:
    DURN_ASSET(WeatherSetting)

    float WeatherChangePosX = 16.0f; // world units: the hero must be to the right of this x for a timed change
    float Cooldown = 128.0f;         // s of game time: the least time between two rolls

    template <class V>
    void Describe(V& v)
    {
        v("WeatherChangePosX", WeatherChangePosX);
        v("Cooldown", Cooldown);
    }
};

} // namespace durnhold
