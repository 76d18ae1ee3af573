#pragma once
// A button element whose highlight also plays an animator state (its select or deselect state) and whose
// confirm also raises a designer-wired event. Shortly after it starts it shows its highlight again, once the
// animator is running.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_Button.h"

namespace durnhold {

class GamepadSelectable_Animator final : public GamepadSelectable_Button {
public:
    DURN_DESCRIBABLE(GamepadSelectable_Animator)

    static constexpr double RestartDelay = 0.05; // s of scaled time

    std::string selectAnimation;
    std::string deselectAnimation;
    std::vector<engine::ui::PersistentCall> confirmEvent;

    engine::Animator* anim() const { return m_Animator.Get(); }
    void SetSelected(bool selected, bool selectedViaMouse) override;
    void Confirm() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeButton(v);
        v("selectAnimation", selectAnimation);
        v("deselectAnimation", deselectAnimation);
        v("confirmEvent", confirmEvent);
    }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    engine::async::Routine ShowAgain();

    engine::Ref<engine::Animator> m_Animator;
};

} // namespace durnhold
