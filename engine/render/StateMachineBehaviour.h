#pragma once
// A behaviour placed on a state of an animator controller, written in the controller's data with its
// "$type": the animator calls it when its state is entered and when it is left, after the animator's own
// enter and exit notices. One instance per state of the loaded controller, shared by every animator that
// plays it, so it keeps no per-object state.
#include "engine/assets/Describable.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public assets::Describable {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

} // namespace engine
