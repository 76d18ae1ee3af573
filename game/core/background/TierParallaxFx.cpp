/*
 * Looks the weather up in Variants and fires one animator trigger, for playing or for stopping.
 */
#include "game/core/background/TierParallaxFx.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"

namespace durnhold {

void TierParallaxFx::ApplyWeather(WeatherType weather)
{
    auto* animator = Owner().GetComponent<engine::Animator>();
    if (std::find(Variants.begin(), Variants.end(), weather) != Variants.end()) {
        m_Weather = weather;
        if (animator)
            animator->SetTrigger(WeatherName(weather));
    } else if (animator) {
        // m_Weather is left alone here, so Weather() keeps giving the last listed weather.
        animator->SetTrigger("OnStop");
    }
}

} // namespace durnhold
