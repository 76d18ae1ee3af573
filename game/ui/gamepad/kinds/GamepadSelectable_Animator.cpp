/*
 * Extends the button element's highlight and confirm: each override runs the base first, then
 * plays a state or raises the wired calls. ShowAgain goes back through SetSelected, so the replay
 * takes the same path as a normal highlight.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_Animator.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"

namespace durnhold {

void GamepadSelectable_Animator::OnCreated()
{
    GamepadSelectable_Button::OnCreated();
    m_Animator = Owner().GetComponent<engine::Animator>();
}

void GamepadSelectable_Animator::OnStarted() { engine::async::Scheduler::Main().Start(*this, ShowAgain()); }

engine::async::Routine GamepadSelectable_Animator::ShowAgain()
{
    co_await engine::async::WaitForSeconds(RestartDelay);
    // The highlight may have moved on during the wait; then nothing is replayed.
    if (IsSelected())
        SetSelected(true, false);
}

void GamepadSelectable_Animator::SetSelected(bool selected, bool selectedViaMouse)
{
    GamepadSelectable_Button::SetSelected(selected, selectedViaMouse);
    const std::string& state = selected ? selectAnimation : deselectAnimation;
    // An empty state name plays nothing, so an element may animate only one of the two changes.
    if (engine::Animator* animator = m_Animator.Get(); animator && !state.empty())
        animator->Play(state);
}

void GamepadSelectable_Animator::Confirm()
{
    GamepadSelectable_Button::Confirm();
    engine::ui::PersistentCall::InvokeAll(confirmEvent, Owner(), "confirmEvent");
}

} // namespace durnhold
