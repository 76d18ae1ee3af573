/*
 * Sets the shared flag at start and mirrors it onto the canvas group each frame.
 */
#include "game/porting/mobile/TouchControls.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/porting/mobile/ControlButton.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

void TouchControls::OnStarted()
{
    Active = true;
    m_Group = Owner().GetComponent<engine::ui::CanvasGroup>();
    // Active is true off a phone as well, so the flag alone does not tell that the layer is on
    // screen.
    Owner().SetActive(MobilePlatform::IsMobile());
}

void TouchControls::OnUpdate()
{
    if (engine::ui::CanvasGroup* group = m_Group.Get())
        ControlButton::Show(*group, Active);
}

} // namespace durnhold
