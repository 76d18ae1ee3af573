#pragma once
// What a graphic needs while its canvas draws: the back end, the canvas's placement on the screen, and the
// alpha the canvas groups above it leave. Canvas units go to back-end pixels (y down) here.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

struct UiDrawContext {
    RenderBackend* backend = nullptr;
    const Canvas* canvas = nullptr;
    float alpha = 1.0f;
    int screenHeight = 0; // back-end pixels

    Vec2 ToPixels(Vec2 canvasPoint) const
    {
        const Vec2 s = canvas->CanvasToScreen(canvasPoint);
        return {s.x, static_cast<float>(screenHeight) - s.y};
    }

    // A rectangle in canvas units with the texture coordinates of its left, right, bottom and top edges.
    void DrawRect(int texture, const Rect& r, Color color, float u0 = 0.0f, float u1 = 1.0f, float v0 = 1.0f, float v1 = 0.0f) const
    {
        if (r.width <= 0.0f || r.height <= 0.0f)
            return;
        const Vec2 bl = ToPixels({r.x, r.y});
        const Vec2 tr = ToPixels({r.x + r.width, r.y + r.height});
        ScreenQuad q;
        q.corners[0] = bl;
        q.corners[1] = {tr.x, bl.y};
        q.corners[2] = tr;
        q.corners[3] = {bl.x, tr.y};
        q.u0 = u0;
        q.u1 = u1;
        q.v0 = v0;
        q.v1 = v1;
        q.color = {color.r, color.g, color.b, color.a * alpha};
        if (q.color.a <= 0.0f)
            return;
        backend->DrawQuad(texture, q);
    }
};

} // namespace engine::ui
