/*
 * Fires the overlay provider's debug callback after closing the radial menu, if one is found, and
 * drops calls that come too soon after the last trigger.
 */
#include "game/screens/cheats/commands/Command_TriggerOverlayCallback.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/screens/cheats/TriggerRadialMenu.h"

namespace durnhold {

void Command_TriggerOverlayCallback::TriggerOverlayCallback()
{
    const double now = engine::Time::UnscaledTime();
    // After a trigger at 10.0 s, a call at 10.4 s is dropped and one at 10.5 s goes through.
    if (now - _lastTriggeredTime < MinInterval)
        return;
    IOverlayProvider* overlay = PlatformOverlay::PlatformInstance();
    if (!overlay) {
        Log::i("[Command] No overlay provider is present.");
        return;
    }
    TriggerRadialMenu* menu = nullptr;
    if (engine::Application* app = engine::Application::Current())
        menu = app->Scenes().FindFirstActive<TriggerRadialMenu>();
    // Falls back to the command's own scene when there is no application or its search found no
    // menu.
    if (!menu)
        menu = OwnerScene().FindFirst<TriggerRadialMenu>();
    if (menu)
        menu->Close();
    Log::i("[Command] Triggering overlay callback for debugging.");
    overlay->TriggerCallbackForDebugging();
    // Stamped only after a real trigger, so an attempt without a provider starts no wait.
    _lastTriggeredTime = now;
}

} // namespace durnhold
