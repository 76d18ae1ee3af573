#pragma once
// Points on a Bezier curve: thrown mines fly along three control points, dust flights along four.
#include <span>

#include "engine/core/Math.h"

namespace durnhold {

class BezierUtils {
public:
    // The curve through the control points at t in [0, 1]; no points give the zero vector.
    static engine::Vec3 CalculatePoint(float t, std::span<const engine::Vec3> points);
};

} // namespace durnhold
