/*
 * Tests IsDestroyed first, so entering another tagged state after the object is destroyed does not
 * request it again.
 */
#include "game/core/components/DestroyAfterAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"

namespace durnhold {

void DestroyAfterAnimation::OnAnimatorEnterState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    if (state.IsTag(TagName) && !Owner().IsDestroyed())
        Owner().OwnerScene().Destroy(Owner());
}

} // namespace durnhold
