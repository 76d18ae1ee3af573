#pragma once
// Would pause a run when a controller is unplugged; its start and destroy hooks are empty on this build, so
// the handler is never subscribed to the device notices.
#include "engine/assets/Describable.h"
#include "game/screens/console/PauseGameHook.h"

namespace engine::input {
class InputDevice;
enum class InputDeviceChange;
} // namespace engine::input

namespace durnhold {

class PauseGameWhenControllerDisconnects final : public PauseGameHook, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PauseGameWhenControllerDisconnects)

    // Reacts to a removed device only.
    void OnDeviceChange(engine::input::InputDevice& device, engine::input::InputDeviceChange change);

    template <class V>
    void Describe(V& v)
    {
        DescribePause(v);
    }
};

} // namespace durnhold
