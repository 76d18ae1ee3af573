#pragma once
// Placed on animator states: passes the state's enter and exit to every receiver component on the animated
// object and its active children, in the order the objects list them.
#include "engine/render/StateMachineBehaviour.h"

namespace durnhold {

class StateMachineBroadcaster final : public engine::StateMachineBehaviour {
public:
    DURN_DESCRIBABLE(StateMachineBroadcaster)

    template <class V>
    void Describe(V&)
    {
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace durnhold
