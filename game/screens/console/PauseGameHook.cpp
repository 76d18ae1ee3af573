/*
 * Opens the settings window only when three tests pass in turn: the active scene is named "Game",
 * no listed window is open, and a settings window is assigned.
 */
#include "game/screens/console/PauseGameHook.h"

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

bool PauseGameHook::PauseIfNeeded()
{
    engine::Application* app = engine::Application::Current();
    const engine::Scene* active = app ? app->Scenes().Active() : nullptr;
    if (!active || active->Name() != "Game")
        return false;
    // One open window is enough to stop here; null entries are skipped, and an empty list stops
    // nothing.
    for (const WindowAsset* window : _windowAssetsThatAlreadyPauseTheGame)
        if (window && WindowsAggregator::IsWindowOpened(*window))
            return false;
    if (!_settingsWindowAsset)
        return false;
    WindowsAggregator::SetWindow(_settingsWindowAsset->ID(), false);
    return true;
}

} // namespace durnhold
