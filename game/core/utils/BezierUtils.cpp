#include "game/core/utils/BezierUtils.h"

#include <cmath>

namespace durnhold {

engine::Vec3 BezierUtils::CalculatePoint(float t, std::span<const engine::Vec3> points)
{
    engine::Vec3 result;
    const size_t n = points.size();
    if (n == 0)
        return result;
    const size_t degree = n - 1;
    // Bernstein weights with the binomial coefficient built up term by term, so curves of any length are
    // true Bezier curves (a flat weight of n - 1 for inner points is only right up to four points).
    double binomial = 1.0;
    for (size_t i = 0; i < n; ++i) {
        const double w = binomial * std::pow(static_cast<double>(t), static_cast<double>(i)) *
                         std::pow(1.0 - static_cast<double>(t), static_cast<double>(degree - i));
        result += points[i] * static_cast<float>(w);
        binomial = binomial * static_cast<double>(degree - i) / static_cast<double>(i + 1);
    }
    return result;
}

} // namespace durnhold
