/*
 * Walks the bounding square of a circle and keeps the points whose squared distance to the centre
 * is strictly below the squared radius, so no square root is taken and points on the rim are left
 * out. The integer overload steps cell by cell in 64-bit arithmetic. The float overloads share one
 * walk: the returning form passes a new vector to the form that fills the caller's buffer.
 */
#include "game/core/utils/Vector3Extensions.h"

#include <cmath>
#include <stdexcept>

namespace durnhold {

std::vector<engine::Vec3Int> Vector3Extensions::GetCirclePoints(engine::Vec3Int centre, int radius)
{
    std::vector<engine::Vec3Int> out;
    if (radius <= 0)
        return out;
    const long long r2 = static_cast<long long>(radius) * radius;
    // The nested walk meets each cell once, so no duplicate test is needed.
    for (long long x = static_cast<long long>(centre.x) - radius; x <= static_cast<long long>(centre.x) + radius; ++x)
        for (long long y = static_cast<long long>(centre.y) - radius; y <= static_cast<long long>(centre.y) + radius; ++y) {
            // Radius 2 keeps the offset (1, 1), as 2 < 4, and drops (2, 0), as 4 < 4 fails, which
            // leaves 9 cells.
            const long long dx = centre.x - x, dy = centre.y - y;
            if (dx * dx + dy * dy < r2)
                out.emplace_back(static_cast<int>(x), static_cast<int>(y), 0);
        }
    return out;
}

std::vector<engine::Vec2> Vector3Extensions::GetCirclePoints(engine::Vec2 centre, float radius, float step)
{
    std::vector<engine::Vec2> out;
    GetCirclePoints(centre, radius, step, out);
    return out;
}

void Vector3Extensions::GetCirclePoints(engine::Vec2 centre, float radius, float step, std::vector<engine::Vec2>& out)
{
    out.clear();
    // Written as a negated comparison so that a NaN step is refused too. A zero or negative radius
    // passes and yields no points. The buffer is already cleared when this throws.
    if (!(step > 0.0f) || !std::isfinite(step) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        throw std::invalid_argument("GetCirclePoints needs a positive, finite step");
    const float r2 = radius * radius;
    // a and b only grow, so every point is new; a step lost in rounding would never end the walk.
    for (float a = centre.x - radius; a <= centre.x + radius; a += step) {
        // Floats thin out as they grow: at 16777216 a step of 1 rounds away and a would stay put
        // forever.
        if (a + step == a)
            throw std::invalid_argument("GetCirclePoints step is too small for the circle's coordinates");
        for (float b = centre.y - radius; b <= centre.y + radius; b += step) {
            if (b + step == b)
                throw std::invalid_argument("GetCirclePoints step is too small for the circle's coordinates");
            const float dx = centre.x - a, dy = centre.y - b;
            if (dx * dx + dy * dy < r2)
                out.emplace_back(a, b);
        }
    }
}

} // namespace durnhold
