/*
 * Looks up the canvas group at start, then each frame passes the kind's ShouldBeActive answer to
 * Show; without a group nothing is shown or hidden.
 */
#include "game/porting/mobile/ControlButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace durnhold {

void ControlButton::Show(engine::ui::CanvasGroup& group, bool shown)
{
    // Alpha alone decides whether anything is written: a group at 0.5 goes to 1 when shown and to
    // 0 when hidden.
    if (shown && group.Alpha < 1.0f) {
        group.Alpha = 1.0f;
        group.Interactable = true;
        group.BlocksRaycasts = true;
    } else if (!shown && group.Alpha > 0.0f) {
        group.Alpha = 0.0f;
        group.Interactable = false;
        group.BlocksRaycasts = false;
    }
}

void ControlButton::OnStarted()
{
    m_Group = Owner().GetComponent<engine::ui::CanvasGroup>();
    OnStart();
}

void ControlButton::OnUpdate()
{
    if (engine::ui::CanvasGroup* group = m_Group.Get())
        Show(*group, ShouldBeActive());
}

} // namespace durnhold
