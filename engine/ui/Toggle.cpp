/*
 * A click goes through Flip, which tests interactability, while SetIsOn called directly skips that
 * test.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Toggle::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(Owner()).interactable;
}

void Toggle::SetIsOn(bool isOn)
{
    if (m_IsOn == isOn)
        return;
    // Stored before anyone is told, so a listener setting the same value again returns at once.
    m_IsOn = isOn;
    OnValueChanged.Raise(m_IsOn);
    PersistentCall::InvokeAll(m_Calls, Owner(), "OnValueChanged");
}

void Toggle::Flip()
{
    if (IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { Flip(); }

} // namespace engine::ui
