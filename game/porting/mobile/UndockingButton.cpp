/*
 * Offers undocking while the Spider is Immobilized and not dashing, whether or not the hero is
 * attached; a tap calls what docking calls.
 */
#include "game/porting/mobile/UndockingButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool UndockingButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    return Active && spider && !spider->IsDash() && spider->Status() == SpiderStatus::Immobilized;
}

void UndockingButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->DockOrUndockFromWall();
}

} // namespace durnhold
