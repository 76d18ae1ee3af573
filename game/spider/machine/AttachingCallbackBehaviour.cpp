/*
 * Completes a module sequence from its animation. Spider stores a callback in one of the two slots
 * before it sets the trigger, and the exit from the tagged state takes it out and runs it, so an
 * exit with an empty slot does nothing.
 */
#include "game/spider/machine/AttachingCallbackBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"

namespace durnhold {

engine::Animator* AttachingCallbackBehaviour::DockingAnimator() const { return Owner().GetComponent<engine::Animator>(); }

void AttachingCallbackBehaviour::OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    if (&animator != DockingAnimator())
        return;
    // Taken out first: the callback may start the next sequence, which sets the slot again.
    if (state.IsTag(AttachingTag) && AttachingAnimationCompleted) {
        auto callback = std::move(AttachingAnimationCompleted);
        // A moved-from std::function has an unspecified value, so only this line makes sure the
        // slot tests empty on a later exit.
        AttachingAnimationCompleted = nullptr;
        callback();
    } else if (state.IsTag(DeattachingTag) && DeattachingAnimationCompleted) {
        auto callback = std::move(DeattachingAnimationCompleted);
        DeattachingAnimationCompleted = nullptr;
        callback();
    }
}

} // namespace durnhold
