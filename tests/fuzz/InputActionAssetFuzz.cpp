// An input-action asset's text as the game reads it, then used: the asset is enabled on a system with every
// kind of device, and each bound control is pressed and released once, so bindings read from the file are
// evaluated as they would be in play.
#include <cstdint>
#include <string_view>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace engine::input;
    InputSystem system;
    for (auto layout : {DeviceLayout::Keyboard, DeviceLayout::Mouse, DeviceLayout::Gamepad, DeviceLayout::Touchscreen})
        system.AddDevice(layout, "Fuzz");
    const auto asset = InputActionAsset::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), "Input.inputactions", system);
    asset->Enable();
    for (const InputAction* action : asset->Actions())
        for (const InputBinding& binding : action->Bindings()) {
            if (!binding.resolved || !InputDevice::IsWritable(binding.resolved->layout, binding.resolved->control))
                continue;
            system.QueueValue(*binding.resolved, {1.0f, 1.0f});
            system.Update();
            system.QueueValue(*binding.resolved, {0.0f, 0.0f});
            system.Update();
        }
    asset->Disable();
    return 0;
}
