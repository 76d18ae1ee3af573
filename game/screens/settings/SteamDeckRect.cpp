/*
 * Keeps the rectangle and its size from creation, and computes the enlarged size from that base.
 * Repeated switch-ons therefore do not compound: at 1.5 a width of 100 gives 150 each time.
 */
#include "game/screens/settings/SteamDeckRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace durnhold {

void SteamDeckRect::Capture()
{
    m_Rect = Owner().GetComponent<engine::ui::RectTransform>();
    if (engine::ui::RectTransform* rect = m_Rect.Get())
        m_Base = rect->SizeDelta;
}

void SteamDeckRect::Scale(bool on)
{
    if (engine::ui::RectTransform* rect = m_Rect.Get())
        rect->SizeDelta = on ? engine::Vec2{m_Base.x * SizeMultiplier, m_Base.y * SizeMultiplier} : m_Base;
}

} // namespace durnhold
