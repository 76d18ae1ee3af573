#pragma once
// Puts input into the frame loop: the SDL devices listen to the application's events, the input script (if
// the run was given one) queues its events frame by frame, and the input system delivers everything at the
// start of each frame, before any tick.
#include <cstddef>
#include <memory>

#include "engine/core/Event.h"
#include "engine/input/InputScript.h"

namespace engine {
class Application;
}

namespace engine::input {

class InputSystem;
class SdlInputDevices;

class InputRuntime {
public:
    explicit InputRuntime(Application& app, InputSystem& system);
    explicit InputRuntime(Application& app);
    ~InputRuntime();
    InputRuntime(const InputRuntime&) = delete;
    InputRuntime& operator=(const InputRuntime&) = delete;

    InputSystem& System() const { return m_System; }
    SdlInputDevices& Devices() const { return *m_Devices; }
    const InputScript& Script() const { return m_Script; }
    long long Frame() const { return m_Frame; }

private:
    void RunFrame();

    Application& m_App;
    InputSystem& m_System;
    std::unique_ptr<SdlInputDevices> m_Devices;
    InputScript m_Script;
    ScopedConnection m_EventHook;
    std::size_t m_Stage = 0;
    long long m_Frame = 0;
};

} // namespace engine::input
