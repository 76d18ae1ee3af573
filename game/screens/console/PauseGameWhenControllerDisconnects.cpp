/*
 * Lets only removal notices through to the shared pause check. The device itself is not examined,
 * so the removal of any reported device counts.
 */
#include "game/screens/console/PauseGameWhenControllerDisconnects.h"

#include "engine/input/InputSystem.h"
#include "game/core/log/Log.h"

namespace durnhold {

void PauseGameWhenControllerDisconnects::OnDeviceChange(engine::input::InputDevice&, engine::input::InputDeviceChange change)
{
    if (change != engine::input::InputDeviceChange::Removed)
        return;
    Log::i("Controller has disconnected. Check if game pause is needed.");
    PauseIfNeeded();
}

} // namespace durnhold
