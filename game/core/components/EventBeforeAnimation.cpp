/*
 * Passes a matching state entry to every call wired in OnEnter; other tags are ignored.
 */
#include "game/core/components/EventBeforeAnimation.h"

#include "engine/render/Animator.h"

namespace durnhold {

void EventBeforeAnimation::OnAnimatorEnterState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    if (state.IsTag(Tag))
        engine::ui::PersistentCall::InvokeAll(OnEnter, Owner(), "OnEnter");
}

} // namespace durnhold
