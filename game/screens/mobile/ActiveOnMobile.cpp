/*
 * Sets its own object's active state once, at start, from the platform check.
 */
#include "game/screens/mobile/ActiveOnMobile.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

void ActiveOnMobile::OnStarted()
{
    Owner().SetActive(MobilePlatform::IsMobile());
}

} // namespace durnhold
