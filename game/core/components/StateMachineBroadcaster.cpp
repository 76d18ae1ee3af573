#include "game/core/components/StateMachineBroadcaster.h"

#include <array>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "game/core/components/IStateMachineEnterReceiver.h"
#include "game/core/components/IStateMachineExitReceiver.h"

namespace durnhold {
namespace {
// One list per nesting depth (a receiver may change another state while a list is walked), kept for the
// process: a state changing at every step of a walk allocates nothing once the lists have grown. Deeper
// nesting than the kept lists takes a list of its own.
template <class Receiver, class Call>
void Broadcast(engine::Animator& animator, Call call)
{
    static std::array<std::vector<Receiver*>, 8> s_Lists;
    static std::size_t s_Depth = 0;
    std::vector<Receiver*> own;
    std::vector<Receiver*>& receivers = s_Depth < s_Lists.size() ? s_Lists[s_Depth] : own;
    // Taken first: a receiver may switch objects off or destroy them while the list is walked.
    receivers.clear();
    animator.Owner().GetComponentsInChildren(receivers);
    ++s_Depth;
    struct Leave {
        ~Leave() { --s_Depth; }
    } leave;
    for (std::size_t i = 0; i < receivers.size(); ++i)
        call(*receivers[i]);
}
} // namespace

void StateMachineBroadcaster::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    Broadcast<IStateMachineEnterReceiver>(animator, [&](IStateMachineEnterReceiver& r) { r.OnAnimatorEnterState(animator, state); });
}

void StateMachineBroadcaster::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    Broadcast<IStateMachineExitReceiver>(animator, [&](IStateMachineExitReceiver& r) { r.OnAnimatorExitState(animator, state); });
}

} // namespace durnhold
