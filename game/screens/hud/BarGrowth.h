#pragma once
// The HUD bars grow taller with what they show: the background by a fraction of its own height, the fill by
// the same amount, so the margin between the two stays.
#include "engine/ui/RectTransform.h"

namespace durnhold {

inline void GrowBar(engine::ui::RectTransform& background, engine::ui::RectTransform& fill, float fraction)
{
    const float h = background.SizeDelta.y;
    const float margin = h - fill.SizeDelta.y;
    background.SizeDelta.y = h + fraction * h;
    fill.SizeDelta.y = background.SizeDelta.y - margin;
}

} // namespace durnhold
