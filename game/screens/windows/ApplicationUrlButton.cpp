/*
 * Checks a link address before handing it to the system browser. OpenFor is static and takes the
 * button only for the log line, so RegionApplicationUrlButton shares the same check.
 */
#include "game/screens/windows/ApplicationUrlButton.h"

#include "engine/app/SystemBrowser.h"
#include "game/core/log/Log.h"

namespace durnhold {

bool ApplicationUrlButton::OpenFor(const engine::Component& button, const std::string& address)
{
    if (!engine::SystemBrowser::IsAllowed(address)) {
        Log::e("Link button " + button.Describe() + " refused the address \"" + address + "\": only https addresses open");
        return false;
    }
    // Passes on the browser's own result; the click handlers ignore it.
    return engine::SystemBrowser::Open(address);
}

} // namespace durnhold
