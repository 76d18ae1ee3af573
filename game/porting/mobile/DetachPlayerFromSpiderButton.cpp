/*
 * Offers the way out while the hero is attached and the status is Immobilized; the tap makes the
 * same toggle call as boarding does.
 */
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool DetachPlayerFromSpiderButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    return Active && spider && spider->IsPlayerAttached() && spider->Status() == SpiderStatus::Immobilized;
}

void DetachPlayerFromSpiderButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->ConnectOrDisconnectFromSpider();
}

} // namespace durnhold
