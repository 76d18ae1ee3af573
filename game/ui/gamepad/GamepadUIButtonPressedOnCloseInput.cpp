/*
 * Looks up the button anew at each close and raises its click in two steps, the listeners added in
 * code first and the wired calls after them.
 */
#include "game/ui/gamepad/GamepadUIButtonPressedOnCloseInput.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"

namespace durnhold {

void GamepadUIButtonPressedOnCloseInput::Close()
{
    engine::SceneObject* target = engine::ui::PersistentCall::Resolve(Owner(), pressedOnClose);
    engine::ui::Button* button = target ? target->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        // exchange returns the old flag, so only the first close without a button is logged and
        // later ones return silently.
        if (std::exchange(m_Reported, true))
            return;
        Log::e("GamepadUIButtonPressedOnCloseInput\t" + Owner().Name() + ": no button at \"" + pressedOnClose + "\", nothing is closed");
        return;
    }
    // The close goes through even when the button is switched off.
    button->OnClick.Raise();
    engine::ui::PersistentCall::InvokeAll(button->WiredCalls(), button->Owner(), "OnClick");
}

} // namespace durnhold
