#pragma once
// Raises its designer-wired event when the animator leaves a state with the given tag.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/components/IStateMachineExitReceiver.h"

namespace durnhold {

class EventAfterAnimation final : public engine::Component, public engine::assets::Describable, public IStateMachineExitReceiver {
public:
    DURN_DESCRIBABLE(EventAfterAnimation)

    std::string Tag;
    std::vector<engine::ui::PersistentCall> OnExit;

    template <class V>
    void Describe(V& v)
    {
        v("Tag", Tag);
        v("OnExit", OnExit);
    }

    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace durnhold
