/*
 * Adds three component types to the main component registry in one call. The function itself
 * creates no component and subscribes none to a notice.
 */
#include "game/screens/console/ConsoleScreensTypes.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/screens/console/AnyKeyWindowTextAdjuster.h"
#include "game/screens/console/PauseGameWhenControllerDisconnects.h"
#include "game/screens/console/PauseGameWhenOverlayOpens.h"

namespace durnhold {

void RegisterConsoleScreensTypes()
{
    auto& c = engine::templates::ComponentRegistry::Main();
    c.Register<PauseGameWhenOverlayOpens>();
    c.Register<PauseGameWhenControllerDisconnects>();
    c.Register<AnyKeyWindowTextAdjuster>();
}

} // namespace durnhold
