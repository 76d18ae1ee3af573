// An input script (--input-script) as a run reads it, then played: every event is queued on its frame into a
// system that starts with no device, as a headless run's does, and applied, its positions mapped onto a phone-
// shaped screen.
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace engine::input;
    InputScript script = InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Input.script");
    InputSystem system;
    // Frame by frame would take as long as the last frame number says; only frames with events do anything.
    for (std::size_t i = 0; i < script.Events().size(); ++i) {
        script.QueueFrame(script.Events()[i].frame, system, 2400, 1080);
        system.Update();
    }
    return 0;
}
