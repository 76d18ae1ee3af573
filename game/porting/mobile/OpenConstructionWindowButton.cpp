/*
 * Offers the construction window while the replicators can build, are not locked and have no
 * window open; an empty slot hides the button.
 */
#include "game/porting/mobile/OpenConstructionWindowButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool OpenConstructionWindowButton::ShouldBeActive() const
{
    const IReplicatorsTouchState* replicators = ReplicatorsAbility.Get();
    return Active && replicators && replicators->CanBuild() && !replicators->IsWindowOpened() && !replicators->IsLocked();
}

void OpenConstructionWindowButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->OpenConstructionWindow();
}

} // namespace durnhold
