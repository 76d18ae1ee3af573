/*
 * Turns tagged animator states into SetActive calls on one target object. The enter and exit
 * callbacks each hand their own pair of action and tag to Apply, which drops states that don't
 * match. The target is looked up afresh for each switch, so a path that no longer resolves is
 * logged and changes nothing.
 */
#include "game/core/components/ObjectActiveStateAnimatorHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"

namespace durnhold {

engine::SceneObject* ObjectActiveStateAnimatorHandler::TargetObject()
{
    engine::SceneObject* target = Target.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Target);
    if (!target)
        Log::e("ObjectActiveStateAnimatorHandler on \"" + Owner().Name() + "\": field 'Target': no object at \"" + Target + "\"");
    return target;
}

void ObjectActiveStateAnimatorHandler::OnStarted()
{
    // Acts for either value of the flag: false switches the target on, even if it was off before.
    if (engine::SceneObject* target = TargetObject())
        target->SetActive(!IsDisableOnStart);
}

void ObjectActiveStateAnimatorHandler::Apply(State state, const std::string& tag, const engine::AnimatorStateInfo& info)
{
    // An unset tag is turned away before the state is asked, so it never counts as a match.
    if (state == State::None || tag.empty() || !info.IsTag(tag))
        return;
    if (engine::SceneObject* target = TargetObject())
        target->SetActive(state == State::Enable);
}

void ObjectActiveStateAnimatorHandler::OnAnimatorEnterState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    Apply(OnEnterStateAnimator, EnterStateAnimationTag, state);
}

void ObjectActiveStateAnimatorHandler::OnAnimatorExitState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    Apply(OnExitStateAnimator, ExitStateAnimationTag, state);
}

} // namespace durnhold
