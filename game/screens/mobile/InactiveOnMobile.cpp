/*
 * Asks the platform once, at start, and otherwise leaves the object's active state as it was.
 */
#include "game/screens/mobile/InactiveOnMobile.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

void InactiveOnMobile::OnStarted()
{
    if (MobilePlatform::IsMobile())
        Owner().SetActive(false);
}

} // namespace durnhold
