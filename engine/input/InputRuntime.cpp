/*
 * Hooks the SDL devices and the input script into the application's events and its input stage,
 * and runs both through RunFrame once per stage call.
 */
#include "engine/input/InputRuntime.h"

#include <SDL_events.h>

#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputDevices.h"
#include "engine/log/Log.h"

namespace engine::input {

InputRuntime::InputRuntime(Application& app) : InputRuntime(app, InputSystem::Main()) {}

InputRuntime::InputRuntime(Application& app, InputSystem& system)
    : m_App(app), m_System(system), m_Devices(std::make_unique<SdlInputDevices>(system))
{
    m_Devices->SetScreenSize(app.ScreenWidth(), app.ScreenHeight());
    if (!app.Options().inputScript.empty()) {
        m_Script = InputScript::Load(app.Options().inputScript);
        Logger::Info("input script '" + app.Options().inputScript + "': " + std::to_string(m_Script.Events().size()) + " events");
    }
    m_EventHook = app.OnSdlEvent.AddScoped([this](const SDL_Event& event) { m_Devices->HandleEvent(event); });
    m_Stage = app.AddStage(FrameStage::Input, [this] { RunFrame(); });
}

InputRuntime::~InputRuntime()
{
    // The stage's function captures this, so it must not outlive the object.
    m_App.RemoveStage(m_Stage);
}

void InputRuntime::RunFrame()
{
    // Order matters: the script places positions by the current screen size, and what it queues
    // must be in before Update. The first call passes frame 0.
    m_Devices->SetScreenSize(m_App.ScreenWidth(), m_App.ScreenHeight());
    m_Script.QueueFrame(m_Frame++, m_System, m_App.ScreenWidth(), m_App.ScreenHeight());
    m_System.Update();
}

} // namespace engine::input
