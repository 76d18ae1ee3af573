/*
 * Looks up the animator on enabling and does nothing without one; the boolean isn't set back to
 * false here.
 */
#include "game/screens/animation/SetAnimationOnEnable.h"

#include "engine/render/Animator.h"

namespace durnhold {

void SetAnimationOnEnable::OnEnabled()
{
    engine::Animator* animator = Animator.Get(Owner(), true);
    if (!animator)
        return;
    if (IsTrigger)
        animator->SetTrigger(Key);
    else
        animator->SetBool(Key, true);
}

} // namespace durnhold
