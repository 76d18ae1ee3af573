/*
 * Adds a canvas group to its own object at start and sets its alpha to zero, leaving the object
 * active.
 */
#include "game/screens/mobile/ShowNoOutlineForSelectionForMobile.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

void ShowNoOutlineForSelectionForMobile::OnStarted()
{
    Owner().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
}

} // namespace durnhold
