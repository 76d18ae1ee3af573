/*
 * Offers the shop in every Spider status but Waiting and WaitingInSpider, so Docking and Undocking
 * show it too; without a Spider it stays hidden.
 */
#include "game/porting/mobile/ShopOpeningButton.h"

#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool ShopOpeningButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    return Active && spider && spider->Status() != SpiderStatus::Waiting && spider->Status() != SpiderStatus::WaitingInSpider;
}

void ShopOpeningButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->OpenShop();
}

} // namespace durnhold
