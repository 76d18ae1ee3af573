#pragma once
// What one camera sees while it draws: the world rectangle it shows and the pixels it fills.
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct RenderView {
    Vec2 center;            // world units
    float halfHeight = 1.0f; // world units
    float halfWidth = 1.0f;  // world units
    PixelRect pixels;        // y down

    // World point to screen pixels (y down).
    Vec2 ToPixels(Vec2 world) const
    {
        const float nx = (world.x - center.x) / (2.0f * halfWidth) + 0.5f;
        const float ny = (world.y - center.y) / (2.0f * halfHeight) + 0.5f;
        return {static_cast<float>(pixels.x) + nx * static_cast<float>(pixels.width),
                static_cast<float>(pixels.y) + (1.0f - ny) * static_cast<float>(pixels.height)};
    }
    float WorldPerPixel() const { return pixels.height > 0 ? 2.0f * halfHeight / static_cast<float>(pixels.height) : 0.0f; }
    bool Overlaps(const Rect& r) const
    {
        return r.x <= center.x + halfWidth && r.x + r.width >= center.x - halfWidth && r.y <= center.y + halfHeight
            && r.y + r.height >= center.y - halfHeight;
    }
};

} // namespace engine
