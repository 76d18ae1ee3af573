#include "game/core/components/DestroyAfterAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"

namespace durnhold {

void DestroyAfterAnimation::OnCreated()
{
    if (engine::Animator* animator = Owner().GetComponent<engine::Animator>())
        animator->OnStateEnter.Add(*this, [this](const engine::AnimatorStateInfo& state) {
            if (state.IsTag(TagName) && !Owner().IsDestroyed())
                OwnerScene().Destroy(Owner());
        });
}

} // namespace durnhold
