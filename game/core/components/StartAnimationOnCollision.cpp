/*
 * Looks up the animator on every call and sets the trigger on it; nothing is cached, so the path
 * may lead to another object next time.
 */
#include "game/core/components/StartAnimationOnCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"

namespace durnhold {

void StartAnimationOnCollision::StartAnimation()
{
    engine::SceneObject* object = Animator.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Animator);
    // An unresolved path and an object without an animator both end as null, and so in the same
    // error.
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        Log::e("StartAnimationOnCollision on \"" + Owner().Name() + "\": field 'Animator': no animator at \"" + Animator + "\"");
        return;
    }
    animator->SetTrigger(TriggerKey);
}

} // namespace durnhold
