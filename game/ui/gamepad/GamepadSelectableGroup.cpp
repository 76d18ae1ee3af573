#include "game/ui/gamepad/GamepadSelectableGroup.h"

#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

GamepadSelectable* GamepadSelectableGroup::CurrentSelectable() const { return m_Current.Get(); }

void GamepadSelectableGroup::SetSelected(GamepadSelectable* newSelected, bool selectedViaMouse)
{
    if (GamepadSelectable* current = m_Current.Get(); current && current != newSelected)
        current->SetSelected(false, false);
    m_Current = newSelected;
    if (newSelected)
        newSelected->SetSelected(true, selectedViaMouse);
}

} // namespace durnhold
