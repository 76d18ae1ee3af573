#pragma once
// The base of every on-screen button of the touch layer. Every frame it asks its kind whether it should be
// offered, from the run services' state and its static flags, and shows or hides itself at once through the
// canvas group on its object; a tap (Click, bound to its UI button's click in scene data) runs its kind's
// entry point on the gameplay input dispatcher.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class CanvasGroup;
}

namespace durnhold {

class ITouchControlsInput;

class ControlButton : public engine::Component {
public:
    // The dispatcher's touch entry points; none leaves taps without effect.
    void Inject(ITouchControlsInput* input) { m_Input = input; }
    void Click() { OnClick(); }

    // Shows a group (alpha 1, interactable, blocking raycasts) or hides it; nothing is written while it
    // already matches.
    static void Show(engine::ui::CanvasGroup& group, bool shown);

protected:
    virtual void OnStart() {}
    virtual bool ShouldBeActive() const = 0;
    virtual void OnClick() = 0;

    ITouchControlsInput* Input() const { return m_Input; }

    void OnStarted() override;
    void OnUpdate() override;

private:
    ITouchControlsInput* m_Input = nullptr;
    engine::Ref<engine::ui::CanvasGroup> m_Group;
};

} // namespace durnhold
