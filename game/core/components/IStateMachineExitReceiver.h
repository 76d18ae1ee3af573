#pragma once
// A component told when the animator of its object (or of an object above it) leaves a state that carries a
// StateMachineBroadcaster.
namespace engine {
class Animator;
struct AnimatorStateInfo;
} // namespace engine

namespace durnhold {

class IStateMachineExitReceiver {
public:
    virtual ~IStateMachineExitReceiver() = default;
    virtual void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) = 0;
};

} // namespace durnhold
