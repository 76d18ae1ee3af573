#pragma once
// The look of one background picture in one weather.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/core/weather/WeatherType.h"

namespace durnhold {

struct WeatherPartVariant {
    WeatherType Weather = WeatherType::Day;
    const engine::Sprite* Texture = nullptr; // null: the picture stays, only the colour changes
    engine::Color Color;

    template <class V>
    void Describe(V& v)
    {
        v("Weather", Weather);
        v("Texture", Texture);
        v("Color", Color);
    }
};

} // namespace durnhold
