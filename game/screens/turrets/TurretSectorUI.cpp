/*
 * Switches what one wheel sector shows and tests whether an angle falls in its ranges;
 * TurretSwitchWindow decides which sector is highlighted.
 */
#include "game/screens/turrets/TurretSectorUI.h"

namespace durnhold {

void TurretSectorUI::ChangeSelectable(bool selectable)
{
    m_Selectable = selectable;
    if (engine::SceneObject* icon = TurretIcon.Get(Owner()))
        icon->SetActive(selectable);
}

bool TurretSectorUI::Contains(float angle) const
{
    // The range (30, 90) takes 45 but neither 30 nor 90. Angles are not wrapped, so a range whose
    // start exceeds its end matches nothing.
    for (const engine::Vec2& range : AngleRange)
        if (range.x < angle && angle < range.y)
            return true;
    return false;
}

void TurretSectorUI::Highlight(bool on)
{
    // Scaled, not switched on or off, because ChangeSelectable controls whether the icon is
    // active.
    if (engine::SceneObject* icon = TurretIcon.Get(Owner()))
        icon->SetLocalScale(on ? engine::Vec2{1.5f, 1.5f} : engine::Vec2{1.0f, 1.0f});
    if (engine::SceneObject* selected = Selected.Get(Owner()))
        selected->SetActive(on);
    if (engine::SceneObject* text = TextParent.Get(Owner()))
        text->SetActive(on);
}

void TurretSectorUI::Select() { Highlight(true); }
void TurretSectorUI::Deselect() { Highlight(false); }

} // namespace durnhold
