/*
 * Searches the variants in order and puts the first match on the owner's sprite renderer.
 */
#include "game/core/background/TierParallaxPart.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace durnhold {

void TierParallaxPart::ApplyWeather(WeatherType weather)
{
    for (const WeatherPartVariant& variant : Variants) {
        if (variant.Weather != weather)
            continue;
        // Recorded even when the owner has no renderer, but not for a weather without a variant.
        m_Weather = weather;
        if (auto* renderer = Owner().GetComponent<engine::SpriteRenderer>()) {
            if (variant.Texture)
                renderer->SetSprite(variant.Texture);
            renderer->SetColor(variant.Color);
        }
        return;
    }
}

} // namespace durnhold
