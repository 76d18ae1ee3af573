/*
 * Fades a canvas group in on OnOpen and out on OnClose, through the routines Show and Hide. Both
 * hand the stepping to Fade, which sets the alpha once a frame. The group is looked up again at
 * each use, so no pointer to it is held across a frame. OnDestroyed requests a stop, which Fade
 * checks each frame and Show and Hide check after it.
 */
#include "game/ui/windows/components/CanvasGroupFadeAnimation.h"

#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

engine::ui::CanvasGroup* CanvasGroupFadeAnimation::Group()
{
    engine::SceneObject* o = CanvasGroup.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), CanvasGroup);
    return o ? o->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void CanvasGroupFadeAnimation::Switch(bool on)
{
    if (engine::ui::CanvasGroup* g = Group()) {
        g->Interactable = on;
        g->BlocksRaycasts = on;
    }
}

void CanvasGroupFadeAnimation::OnDestroyed() { TokenSource.request_stop(); }

engine::async::Routine CanvasGroupFadeAnimation::Fade(float start, float end)
{
    // A speed of 0 or less would never get there: the fade is skipped.
    if (FadeSpeed > 0.0f) {
        float t = 0.0f;
        do {
            if (TokenSource.stop_requested())
                break;
            if (engine::ui::CanvasGroup* g = Group())
                g->SetAlpha(start + engine::Clamp01(t) * (end - start));
            // At a FadeSpeed of 2 and 60 frames a second t grows by about 0.033 a frame, so the
            // fade takes about half a second.
            t += engine::Time::UnscaledDeltaTime() * FadeSpeed;
            co_await engine::async::NextFrame{};
        } while (t <= 1.0f);
    }
    // The loop ends once t passes 1, without drawing that step, so the exact end alpha is set
    // here.
    if (engine::ui::CanvasGroup* g = Group())
        g->SetAlpha(end);
}

void CanvasGroupFadeAnimation::OnOpen() { m_Showing = engine::async::Scheduler::Main().Start(*this, Show()); }

engine::async::Routine CanvasGroupFadeAnimation::Show()
{
    // A normal window takes no input until its fade is done; an inverse one takes it during the
    // fade and loses it at the end.
    Switch(IsInverse);
    const float s = IsInverse ? 1.0f : 0.0f;
    // Set before the wait, so the group does not stay at its old alpha during AwaitedBeforeOpen.
    if (engine::ui::CanvasGroup* g = Group())
        g->SetAlpha(s);
    const double until = engine::Time::RealTime() + AwaitedBeforeOpen;
    while (engine::Time::RealTime() < until)
        co_await engine::async::NextFrame{};
    if (!IsActiveAndEnabled())
        co_return;
    // s is 0 or 1, so fabs(1 - s) is the opposite end: 0 fades to 1, and 1 to 0.
    co_await Fade(s, std::fabs(1.0f - s));
    if (TokenSource.stop_requested())
        co_return;
    if (engine::ui::CanvasGroup* g = Group())
        g->SetAlpha(std::fabs(1.0f - s));
    Switch(!IsInverse);
}

void CanvasGroupFadeAnimation::OnClose(std::function<void()> endAnimationCallback)
{
    // A show still fading would fight the hide.
    engine::async::Scheduler::Main().Stop(m_Showing);
    // The callback then runs before OnClose returns, not in a later frame.
    if (!Group()) {
        if (endAnimationCallback)
            endAnimationCallback();
        return;
    }
    engine::async::Scheduler::Main().Start(*this, Hide(std::move(endAnimationCallback)));
}

engine::async::Routine CanvasGroupFadeAnimation::Hide(std::function<void()> callback)
{
    Switch(IsInverse);
    const float s = IsInverse ? 0.0f : 1.0f;
    if (!IsOnOpenOnly)
        co_await Fade(s, std::fabs(1.0f - s));
    if (TokenSource.stop_requested())
        co_return;
    if (engine::ui::CanvasGroup* g = Group()) {
        g->SetAlpha(std::fabs(1.0f - s));
        g->Interactable = false;
    }
    if (callback)
        callback();
    Switch(!IsInverse);
}

} // namespace durnhold
