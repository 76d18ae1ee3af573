/*
 * Turns pointer events into hover and press flags, and a click into OnClick followed by the wired
 * calls. The handlers don't repaint; ShowState derives the tint from the flags on enabling and on
 * every update.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

bool Button::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(Owner()).interactable;
}

void Button::Press()
{
    if (!IsInteractable())
        return;
    OnClick.Raise();
    PersistentCall::InvokeAll(m_Calls, Owner(), "OnClick");
}

void Button::OnPointerEnter(const PointerEventData&) { m_Hovered = true; }
void Button::OnPointerExit(const PointerEventData&) { m_Hovered = false; }
// A press that begins while the button is not interactable stays unpressed, even if it becomes
// interactable before the release.
void Button::OnPointerDown(const PointerEventData&) { m_Pressed = IsInteractable(); }
void Button::OnPointerUp(const PointerEventData&) { m_Pressed = false; }
void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnEnabled() { ShowState(); }
void Button::OnUpdate() { ShowState(); }

void Button::OnDisabled()
{
    // Cleared so that a button enabled again does not start out highlighted or pressed from
    // before.
    m_Hovered = false;
    m_Pressed = false;
}

void Button::ShowState()
{
    const UiParts& parts = UiParts::Of(Owner());
    Graphic* target = parts.graphicCount > 0 ? parts.graphics[0] : nullptr;
    if (!target)
        return;
    // The order is the priority: disabled hides pressed, and pressed hides highlighted.
    const Color tint = !IsInteractable() ? DisabledColor : m_Pressed ? PressedColor : m_Hovered ? HighlightedColor : NormalColor;
    if (!(target->Tint() == tint))
        target->SetTint(tint);
}

} // namespace engine::ui
