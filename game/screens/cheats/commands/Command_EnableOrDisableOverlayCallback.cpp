/*
 * Passes the on and off requests to the platform's overlay provider. The provider is looked up on
 * every call, so no pointer to it is kept between calls.
 */
#include "game/screens/cheats/commands/Command_EnableOrDisableOverlayCallback.h"

#include "game/core/log/Log.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"

namespace durnhold {

void Command_EnableOrDisableOverlayCallback::EnableOverlayCallback()
{
    IOverlayProvider* overlay = PlatformOverlay::PlatformInstance();
    // Without a provider the command ends after this log line, so the "Enabling" message appears
    // only when the provider is really called.
    if (!overlay) {
        Log::i("[Command] No overlay provider is present.");
        return;
    }
    Log::i("[Command] Enabling overlay callback for debugging.");
    overlay->EnableOverlayCallbackForDebugging();
}

void Command_EnableOrDisableOverlayCallback::DisableOverlayCallback()
{
    IOverlayProvider* overlay = PlatformOverlay::PlatformInstance();
    if (!overlay) {
        Log::i("[Command] No overlay provider is present.");
        return;
    }
    Log::i("[Command] Disabling overlay callback for debugging.");
    overlay->DisableOverlayCallbackForDebugging();
}

} // namespace durnhold
