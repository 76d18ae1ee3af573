#pragma once
// On the Spider's player module: ends the attach and detach sequences when the module's animator leaves the
// state tagged for each; exits of other animators are none of its business.
#include <functional>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/components/IStateMachineExitReceiver.h"

namespace engine {
class Animator;
}

namespace durnhold {

class AttachingCallbackBehaviour final : public engine::Component,
                                         public IStateMachineExitReceiver,
                                         public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AttachingCallbackBehaviour)

    static constexpr const char* AttachingTag = "Attach";
    static constexpr const char* DeattachingTag = "Deattach";

    std::function<void()> AttachingAnimationCompleted;
    std::function<void()> DeattachingAnimationCompleted;

    template <class V>
    void Describe(V&)
    {
    }

    // The module's animator: the first one on this object.
    engine::Animator* DockingAnimator() const;
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace durnhold
