/*
 * Turns an animator's state exit into the end of a window close. The animator is looked up once,
 * on creation, and its exit event subscribed to. OnClose stores the callback and sets the
 * parameter; the exit handler later takes the callback out and calls it.
 */
#include "game/ui/windows/components/WindowAnimatorAnimation.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

// None when the path leads nowhere or the object has no animator; OnClose then ends at once.
engine::Animator* WindowAnimatorAnimation::FindAnimator()
{
    engine::SceneObject* o = Animator.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Animator);
    return o ? o->GetComponent<engine::Animator>() : nullptr;
}

void WindowAnimatorAnimation::OnCreated()
{
    m_Animator = FindAnimator();
    // The component holds the scoped connection, so the handler that captures this is dropped
    // along with it.
    if (engine::Animator* animator = m_Animator.Get())
        m_Exit = animator->OnStateExit.AddScoped([this](const engine::AnimatorStateInfo& info) {
            if (engine::Animator* a = m_Animator.Get())
                OnAnimatorExitState(*a, info);
        });
}

void WindowAnimatorAnimation::OnClose(std::function<void()> endAnimationCallback)
{
    engine::Animator* animator = m_Animator.Get();
    if (!animator) {
        if (endAnimationCallback)
            endAnimationCallback();
        return;
    }
    // Stored before the parameter is set, so the exit that follows finds it.
    OnEndAnimationCallback = std::move(endAnimationCallback);
    if (IsBool)
        animator->SetBool(Key, BoolValue);
    else
        animator->SetTrigger(Key);
    if (OptionalAudioOnStart.Clip)
        AdvancedAudioManager::Play(OptionalAudioOnStart);
}

void WindowAnimatorAnimation::OnAnimatorExitState(engine::Animator&, const engine::AnimatorStateInfo& stateInfo)
{
    if (!stateInfo.IsTag(Tag))
        return;
    // Taken out first: one close ends once, however often a hide state is left.
    if (std::function<void()> callback = std::exchange(OnEndAnimationCallback, nullptr))
        callback();
    if (OptionalAudioOnEnd.Clip)
        AdvancedAudioManager::Play(OptionalAudioOnEnd);
}

} // namespace durnhold
