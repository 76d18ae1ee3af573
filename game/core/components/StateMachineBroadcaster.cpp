#include "game/core/components/StateMachineBroadcaster.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "game/core/components/IStateMachineEnterReceiver.h"
#include "game/core/components/IStateMachineExitReceiver.h"

namespace durnhold {

void StateMachineBroadcaster::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    // Taken first: a receiver may switch objects off or destroy them while the list is walked.
    std::vector<IStateMachineEnterReceiver*> receivers;
    animator.Owner().GetComponentsInChildren(receivers);
    for (IStateMachineEnterReceiver* receiver : receivers)
        receiver->OnAnimatorEnterState(animator, state);
}

void StateMachineBroadcaster::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    std::vector<IStateMachineExitReceiver*> receivers;
    animator.Owner().GetComponentsInChildren(receivers);
    for (IStateMachineExitReceiver* receiver : receivers)
        receiver->OnAnimatorExitState(animator, state);
}

} // namespace durnhold
