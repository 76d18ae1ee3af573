/*
 * Passes a matching state exit to every call wired in OnExit; other tags are ignored.
 */
#include "game/core/components/EventAfterAnimation.h"

#include "engine/render/Animator.h"

namespace durnhold {

void EventAfterAnimation::OnAnimatorExitState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    if (state.IsTag(Tag))
        engine::ui::PersistentCall::InvokeAll(OnExit, Owner(), "OnExit");
}

} // namespace durnhold
