#pragma once
// Switches a target object on or off at the enter or exit of animator states with a given tag, and sets it
// on or off when it starts. A side whose tag is empty or whose state is None never reacts.
#include <array>
#include <string>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/components/IStateMachineEnterReceiver.h"
#include "game/core/components/IStateMachineExitReceiver.h"

namespace durnhold {

class ObjectActiveStateAnimatorHandler final : public engine::Component,
                                               public engine::assets::Describable,
                                               public IStateMachineEnterReceiver,
                                               public IStateMachineExitReceiver {
public:
    DURN_DESCRIBABLE(ObjectActiveStateAnimatorHandler)

    enum class State { None = 0, Enable = 1, Disable = 2 };

    bool IsDisableOnStart = false;
    std::string Target; // path from this object; empty: this object
    State OnEnterStateAnimator = State::None;
    State OnExitStateAnimator = State::None;
    std::string EnterStateAnimationTag;
    std::string ExitStateAnimationTag;

    template <class V>
    void Describe(V& v)
    {
        v("IsDisableOnStart", IsDisableOnStart);
        v("Target", Target);
        v("OnEnterStateAnimator", OnEnterStateAnimator);
        v("OnExitStateAnimator", OnExitStateAnimator);
        v("EnterStateAnimationTag", EnterStateAnimationTag);
        v("ExitStateAnimationTag", ExitStateAnimationTag);
    }

    void OnAnimatorEnterState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

protected:
    void OnStarted() override;

private:
    void Apply(State state, const std::string& tag, const engine::AnimatorStateInfo& info);
    engine::SceneObject* TargetObject();
};

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::ObjectActiveStateAnimatorHandler::State> {
    static constexpr std::array<std::string_view, 3> Names{"None", "Enable", "Disable"};
};
