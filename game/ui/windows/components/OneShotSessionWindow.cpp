/*
 * Uses a key in the preference store as the mark that the window has been shown in this launch.
 * The first OnEnabled sets it and adds a quit handler that deletes it; later ones open the next
 * window and leave the closing to MoveOn.
 */
#include "game/ui/windows/components/OneShotSessionWindow.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OneShotSessionWindow::OnEnabled()
{
    const Window* window = Owner().GetComponent<Window>();
    if (!window)
        return;
    const std::string key = std::string(PREFS) + window->ID();
    engine::PreferenceStore& store = engine::PreferenceStore::Main();
    if (!store.HasKey(key)) {
        store.SetString(key, "");
        if (engine::Application* app = engine::Application::Current()) {
            // Kept by the handler itself, which takes itself out when it runs: it needs nothing of this window.
            auto connection = std::make_shared<engine::EventConnection>();
            *connection = app->OnQuitting.Add([app, key, connection] {
                // Add returns the connection only after the handler is built, so the handler holds
                // a shared pointer and reads the value filled in later.
                app->OnQuitting.Remove(*connection);
                engine::PreferenceStore::Main().DeleteKey(key);
            });
        }
        return;
    }
    if (NextWindow)
        WindowsAggregator::SetWindow(NextWindow->ID(), false);
    MoveOn(window->ID()).Forget();
}

// The id is taken by value, so it stays valid across the wait.
engine::async::Task<void> OneShotSessionWindow::MoveOn(std::string ownId)
{
    co_await engine::async::Delay(0.01);
    WindowsAggregator::CloseWindow(ownId);
}

} // namespace durnhold
