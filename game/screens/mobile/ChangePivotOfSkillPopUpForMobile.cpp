/*
 * Sets the pivot and the anchored height of the RectTransform on its own object once, at start;
 * without a RectTransform nothing happens.
 */
#include "game/screens/mobile/ChangePivotOfSkillPopUpForMobile.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

void ChangePivotOfSkillPopUpForMobile::OnStarted()
{
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>()) {
        rect->Pivot = {1.0f, 0.0f};
        rect->AnchoredPosition.y = -36.0f;
    }
}

} // namespace durnhold
