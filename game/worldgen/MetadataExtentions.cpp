/*
 * Weighted picks, chance rolls and a blank-text test for the generators; Weight and Roll each take
 * one NextDouble from the caller's random stream, so an extra call shifts the draws that follow
 * it.
 */
#include "game/worldgen/MetadataExtentions.h"

#include "engine/core/Random.h"

namespace durnhold {

int MetadataExtentions::Weight(engine::Random& random, float& value, std::span<const float> weights)
{
    float sum = 0.0f;
    for (float w : weights)
        sum += w;
    value = sum * static_cast<float>(random.NextDouble());
    // Weights 1, 2, 1 and a draw of 0.5 give value 2; the running sums 1, 3 reach it at index 1.
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= value)
            return static_cast<int>(i);
    }
    return 0;
}

bool MetadataExtentions::Roll(engine::Random& random, float chance) { return random.NextDouble() <= chance; }

bool MetadataExtentions::IsBlank(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return false;
    return true;
}

} // namespace durnhold
