/*
 * Offers the hero dash while the hero is off the Spider and the ability is ready, and passes a tap
 * to the dispatcher.
 */
#include "game/porting/mobile/HeroDashButton.h"

#include "engine/core/Time.h"
#include "game/porting/mobile/ITouchControlsInput.h"

namespace durnhold {

bool HeroDashButton::ShouldBeActive() const
{
    const ISpiderTouchState* spider = SpiderEntity.Get();
    const IHeroDashTouchState* dash = HeroDashEntity.Get();
    // An empty slot hides the button, and so does a time scale of 0.
    return Active && engine::Time::TimeScale() != 0.0f && dash && dash->HasHero() && spider && !spider->IsPlayerAttached()
        && spider->Status() != SpiderStatus::WaitingInSpider && !dash->IsActive() && dash->CanBeUsed();
}

void HeroDashButton::OnClick()
{
    if (ITouchControlsInput* input = Input())
        input->TriggerHeroDash();
}

} // namespace durnhold
