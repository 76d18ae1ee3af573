/*
 * Computes a rectangle of a given width-to-height ratio, either by resizing the current one around
 * its pivot or by centring one on the parent.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect AspectRatioFitter::Fit(const Rect& rect, const Rect& parent, const RectTransform& own) const
{
    // The negated test also catches NaN, and it keeps the divisions below away from zero.
    if (!(AspectRatio > 0.0f))
        return rect;
    const Vec2 pivotAt{rect.x + rect.width * own.Pivot.x, rect.y + rect.height * own.Pivot.y};
    auto around = [&](Vec2 at, float w, float h) { return Rect{at.x - w * own.Pivot.x, at.y - h * own.Pivot.y, w, h}; };
    switch (Mode) {
    case AspectMode::None:
        return rect;
    case AspectMode::WidthControlsHeight:
        return around(pivotAt, rect.width, rect.width / AspectRatio);
    case AspectMode::HeightControlsWidth:
        return around(pivotAt, rect.height * AspectRatio, rect.height);
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        const bool fit = Mode == AspectMode::FitInParent;
        float w = parent.width, h = parent.width / AspectRatio;
        // Starts from the parent's full width and switches to its full height when that misses the
        // goal. With a 200 x 100 parent and ratio 1 the height starts at 200: fit switches to 100
        // x 100, envelope keeps 200 x 200.
        if (fit ? h > parent.height : h < parent.height) {
            h = parent.height;
            w = parent.height * AspectRatio;
        }
        return {parent.x + (parent.width - w) * 0.5f, parent.y + (parent.height - h) * 0.5f, w, h};
    }
    }
    return rect;
}

} // namespace engine::ui
