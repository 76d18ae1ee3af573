#pragma once
// Destroys its whole object when the animator enters a state with the given tag.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/components/IStateMachineEnterReceiver.h"

namespace durnhold {

class DestroyAfterAnimation final : public engine::Component, public engine::assets::Describable, public IStateMachineEnterReceiver {
public:
    DURN_DESCRIBABLE(DestroyAfterAnimation)

    std::string TagName;

    template <class V>
    void Describe(V& v)
    {
        v("TagName", TagName);
    }

    void OnAnimatorEnterState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace durnhold
