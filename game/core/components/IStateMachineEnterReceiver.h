#pragma once
// A component told when the animator of its object (or of an object above it) enters a state that carries a
// StateMachineBroadcaster. It decides by the state's tag whether the state concerns it.
namespace engine {
class Animator;
struct AnimatorStateInfo;
} // namespace engine

namespace durnhold {

class IStateMachineEnterReceiver {
public:
    virtual ~IStateMachineEnterReceiver() = default;
    virtual void OnAnimatorEnterState(engine::Animator& animator, const engine::AnimatorStateInfo& state) = 0;
};

} // namespace durnhold
