/*
 * Passes highlight changes to the base button first, then shows or hides the ability icon's
 * tooltip, with showTooltip remembering whether the next highlight should stay silent.
 */
#include "game/screens/abilities/GamepadSelectable_ButtonTooltip.h"

#include "game/screens/abilities/AbilityIconUI.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

void GamepadSelectable_ButtonTooltip::OnStarted()
{
    GamepadSelectable_Button::OnStarted();
    showTooltip = true;
}

AbilityIconUI* GamepadSelectable_ButtonTooltip::Icon()
{
    if (!Tooltip.Path.empty())
        return Tooltip.Get(Owner());
    // With no path, the parent search repeats until it finds an icon.
    if (!Tooltip.Cached)
        Tooltip.Cached = Owner().GetComponentInParent<AbilityIconUI>();
    return Tooltip.Cached.Get();
}

void GamepadSelectable_ButtonTooltip::SetSelected(bool selected, bool selectedViaMouse)
{
    GamepadSelectable_Button::SetSelected(selected, selectedViaMouse);
    AbilityIconUI* icon = Icon();
    if (selected) {
        if (showTooltip) {
            if (icon)
                icon->Select();
        } else {
            // Uses up the one silent highlight; the next one shows the tooltip again.
            showTooltip = true;
        }
        return;
    }
    const GamepadSelectableGroup* group = SelectableGroup();
    if (group && group->IsGroupSelectedFlag()) {
        if (icon)
            icon->Unselect();
    } else {
        showTooltip = false;
    }
}

} // namespace durnhold
