/*
 * Moves a list item into view for the pad and turns clicks into selecting or confirming. The first
 * click goes through the group as a mouse selection, a click on the already selected item calls
 * Confirm, and Confirm raises ConfirmEvent.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_ScrollRectangle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/gamepad/Extension_ScrollRect.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

void GamepadSelectable_ScrollRectangle::SetSelected(bool selected, bool selectedViaMouse)
{
    GamepadSelectable::SetSelected(selected, selectedViaMouse);
    // After a mouse selection the content stays where it is, so the item does not move away from
    // under the pointer.
    if (!selected || selectedViaMouse)
        return;
    engine::ui::ScrollRect* scroll = Owner().GetComponentInParent<engine::ui::ScrollRect>();
    const engine::ui::RectTransform* own = Owner().GetComponent<engine::ui::RectTransform>();
    engine::Vec2 position;
    // position is used only when the check returns true. Without a scroll rect above the item or a
    // rectangle on it, nothing moves.
    if (scroll && own && Extension_ScrollRect::IsShiftNeededToBeVisible(*scroll, *own, position))
        Extension_ScrollRect::PlaceContent(*scroll, position);
}

void GamepadSelectable_ScrollRectangle::Confirm()
{
    GamepadSelectable::Confirm();
    engine::ui::PersistentCall::InvokeAll(ConfirmEvent, Owner(), "ConfirmEvent");
}

void GamepadSelectable_ScrollRectangle::OnPointerClick(const engine::ui::PointerEventData&)
{
    GamepadSelectableGroup* group = SelectableGroup();
    if (!group || !IsSelectable())
        return;
    if (IsSelected())
        Confirm();
    else
        group->SetSelectedViaMouse(this);
}

} // namespace durnhold
