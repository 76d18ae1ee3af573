/*
 * Subscribes to scene loads on creation and sorts each loaded scene by its name. The menu step
 * runs inside the load callback, while the game step is a coroutine on this component, started
 * only while it is active and enabled.
 */
#include "game/screens/mobile/TriggerOnSceneLoad.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/mobile/MakeVersionCanvasFitMenuCanvas.h"
#include "game/screens/mobile/RemoveOnGameSceneLoaded.h"
#include "game/screens/mobile/SceneName.h"

namespace durnhold {

void TriggerOnSceneLoad::OnCreated()
{
    // Scenes must be injected before creation, or no subscription is made.
    if (Scenes)
        m_Loaded = Scenes->OnSceneLoaded.AddScoped([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

// The handler captures this, so it must not outlive the component.
void TriggerOnSceneLoad::OnDestroyed() { m_Loaded.Disconnect(); }

void TriggerOnSceneLoad::OnSceneLoaded(engine::Scene& scene)
{
    const auto name = ParseSceneName(scene.Name());
    if (!name || !Scenes)
        return;
    if (*name == SceneName::Menu)
        MakeVersionCanvasFitMenuCanvas::Execute(*Scenes);
    else if (IsActiveAndEnabled())
        engine::async::Scheduler::Main().Start(*this, RemoveAtEndOfFrame());
}

engine::async::Routine TriggerOnSceneLoad::RemoveAtEndOfFrame()
{
    co_await engine::async::WaitForEndOfFrame{};
    if (Scenes)
        RemoveOnGameSceneLoaded::RemoveSettingsButton(*Scenes);
}

} // namespace durnhold
