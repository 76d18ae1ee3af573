/*
 * Multiplies a graphic's colour by its tint and finds its rectangle on its own object or the
 * nearest ancestor that has one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

Color Graphic::DrawnColor() const { return {color.r * m_Tint.r, color.g * m_Tint.g, color.b * m_Tint.b, color.a * m_Tint.a}; }

const RectTransform* Graphic::Rectangle() const
{
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (const RectTransform* r = UiParts::Of(*o).rect)
            return r;
    return nullptr;
}

Rect Graphic::RaycastRect() const
{
    Rect r = GetRect();
    // Y grows upwards, so Bottom moves the origin while Top only cuts the height: 100 high with
    // Bottom 10 and Top 5 gives 85.
    r.x += RaycastPadding.Left;
    r.y += RaycastPadding.Bottom;
    r.width -= RaycastPadding.Left + RaycastPadding.Right;
    r.height -= RaycastPadding.Bottom + RaycastPadding.Top;
    return r;
}

Rect Graphic::GetRect() const
{
    const RectTransform* r = Rectangle();
    return r && r->IsPlaced() ? r->GetRect() : Rect{};
}

} // namespace engine::ui
