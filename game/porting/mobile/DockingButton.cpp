/*
 * Offers docking while no Spider dash runs, the status is CanDocking and attaching may change; a
 * tap shares its dispatcher call with undocking.
 */
#include "game/porting/mobile/DockingButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool DockingButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    return Active && spider && !spider->IsDash() && spider->Status() == SpiderStatus::CanDocking
        && spider->IsCanChangingAttachingState();
}

void DockingButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->DockOrUndockFromWall();
}

} // namespace durnhold
