/*
 * Uses a stored key as the mark that the window has been shown. OnEnabled writes the missing key
 * and leaves the window open, or finds it and moves on, with MoveOn closing the window after a
 * short wait.
 */
#include "game/ui/windows/components/OneShotApplicationLifeWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/components/SkippableWindow.h"

namespace durnhold {

void OneShotApplicationLifeWindow::OnEnabled()
{
    const Window* window = Owner().GetComponent<Window>();
    if (!window)
        return;
    const std::string key = std::string(PREFS) + window->ID();
    if (!PreferencesGeneric::HasKey(key)) {
        PreferencesGeneric::SetString(key, "");
        PreferencesGeneric::Save();
        return;
    }
    // The string member hides the class of the same name, so the component type below needs its
    // durnhold:: prefix.
    if (!SkippableWindow.empty())
        if (engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), SkippableWindow))
            if (auto* skippable = o->GetComponent<durnhold::SkippableWindow>())
                skippable->Skip();
    if (NextWindow)
        WindowsAggregator::SetWindow(NextWindow->ID(), false);
    MoveOn(window->ID()).Forget();
}

// The id is taken by value, so the routine has its own copy after the wait.
engine::async::Task<void> OneShotApplicationLifeWindow::MoveOn(std::string ownId)
{
    co_await engine::async::Delay(0.01);
    WindowsAggregator::CloseWindow(ownId);
}

} // namespace durnhold
