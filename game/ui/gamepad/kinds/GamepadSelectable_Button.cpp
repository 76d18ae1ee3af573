/*
 * Finds a button, keeps it in m_Button and presses it from either SetSelected or Confirm.
 * clickButtonOnSelect decides which of the two presses, so a highlight followed by a confirm
 * clicks once, not twice.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace durnhold {

void GamepadSelectable_Button::OnCreated() { m_Button = Owner().GetComponentInChildren<engine::ui::Button>(true); }

void GamepadSelectable_Button::OnEnabled()
{
    // Retries the search when creation found no button or the button is gone, and does so before
    // the base is enabled, so the base already works with the result.
    if (!m_Button)
        m_Button = Owner().GetComponentInChildren<engine::ui::Button>(true);
    if (!m_Button)
        ReportMissing("GamepadSelectable_Button", "button");
    GamepadSelectable::OnEnabled();
}

bool GamepadSelectable_Button::IsSelectable() const
{
    const engine::ui::Button* button = m_Button.Get();
    // Without a button the element can't be selected at all.
    return GamepadSelectable::IsSelectable() && button && button->IsInteractable();
}

void GamepadSelectable_Button::SetSelected(bool selected, bool selectedViaMouse)
{
    GamepadSelectable::SetSelected(selected, selectedViaMouse);
    if (selected && clickButtonOnSelect)
        if (engine::ui::Button* button = m_Button.Get())
            button->Press();
}

void GamepadSelectable_Button::Confirm()
{
    GamepadSelectable::Confirm();
    if (!clickButtonOnSelect)
        if (engine::ui::Button* button = m_Button.Get())
            button->Press();
}

} // namespace durnhold
