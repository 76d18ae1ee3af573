/*
 * Resolves the second button at each second action, after the base has handled it, and presses it
 * if it can be used.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonConfirm2nd.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

void GamepadSelectable_ButtonConfirm2nd::Confirm2ndAction()
{
    GamepadSelectable::Confirm2ndAction();
    // Elsewhere an empty path stands for the element's own object; here it means there is no
    // second button.
    if (Confirm2ndActionButton.empty())
        return;
    engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), Confirm2ndActionButton);
    engine::ui::Button* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (button && button->IsInteractable() && o->ActiveSelf())
        button->Press();
}

} // namespace durnhold
