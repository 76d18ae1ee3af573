/*
 * Offers boarding while the hero is off a Spider whose status is WaitingInSpider; a tap sends the
 * same toggle call the detach button uses.
 */
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool AttachPlayerToSpiderButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    return Active && spider && !spider->IsPlayerAttached() && spider->Status() == SpiderStatus::WaitingInSpider;
}

void AttachPlayerToSpiderButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->ConnectOrDisconnectFromSpider();
}

} // namespace durnhold
