/*
 * Swaps the width, the height or both of a rectangle for the size the layout code reports for the
 * same object, while the pivot point stays where it was.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect ContentSizeFitter::Fit(const Rect& rect, const RectTransform& own) const
{
    if (HorizontalFit == FitMode::Unconstrained && VerticalFit == FitMode::Unconstrained)
        return rect;
    SceneObject& object = Owner();
    const Vec2 preferred = LayoutRebuilder::PreferredSizeOf(object);
    const Vec2 min = LayoutRebuilder::MinSizeOf(object);
    Rect r = rect;
    if (HorizontalFit != FitMode::Unconstrained) {
        const float w = HorizontalFit == FitMode::PreferredSize ? preferred.x : min.x;
        // With x 10, width 100, pivot 0.5 and a new width of 60, x becomes 10 + 50 - 30 = 30, so
        // the pivot stays at 60.
        r.x = rect.x + rect.width * own.Pivot.x - w * own.Pivot.x;
        r.width = w;
    }
    if (VerticalFit != FitMode::Unconstrained) {
        const float h = VerticalFit == FitMode::PreferredSize ? preferred.y : min.y;
        r.y = rect.y + rect.height * own.Pivot.y - h * own.Pivot.y;
        r.height = h;
    }
    return r;
}

} // namespace engine::ui
