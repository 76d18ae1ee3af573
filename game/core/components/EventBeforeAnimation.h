#pragma once
// Raises its designer-wired event when the animator enters a state with the given tag.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/components/IStateMachineEnterReceiver.h"

namespace durnhold {

class EventBeforeAnimation final : public engine::Component, public engine::assets::Describable, public IStateMachineEnterReceiver {
public:
    DURN_DESCRIBABLE(EventBeforeAnimation)

    std::string Tag;
    std::vector<engine::ui::PersistentCall> OnEnter;

    template <class V>
    void Describe(V& v)
    {
        v("Tag", Tag);
        v("OnEnter", OnEnter);
    }

    void OnAnimatorEnterState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace durnhold
