/*
 * Runs the ray through Disabled, Enabling, Enabled and Disabling. The animator's exit notices
 * complete the appearing and the disappearing, with a time limit on the appearing only. The ray's
 * length is not stored apart: it is the body's horizontal scale, which SetSize writes and Shrink
 * reads back.
 */
#include "game/spider/machine/SpiderDrillView.h"

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/log/Log.h"

namespace durnhold {

engine::SceneObject* SpiderDrillView::Body() const { return BodyPath.empty() ? nullptr : Owner().FindChild(BodyPath); }

engine::SpriteRenderer* SpiderDrillView::BodyRenderer() const
{
    engine::SceneObject* body = Body();
    return body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Animator* SpiderDrillView::Fx() const { return Owner().GetComponent<engine::Animator>(); }

void SpiderDrillView::OnStarted()
{
    // A silent reset before this point leaves the state at Disabling; starting the view settles it
    // at Disabled, the one state from which Enable works.
    m_Started = true;
    CurrentState = State::Disabled;
    if (engine::SceneObject* body = Body())
        body->SetActive(false);
}

engine::async::Task<void> SpiderDrillView::Enable()
{
    if (CurrentState != State::Disabled)
        co_return;
    if (engine::Animator* fx = Fx())
        fx->SetTrigger(TriggerEnable);
    CurrentState = State::Enabling;
    if (engine::SceneObject* body = Body())
        body->SetActive(true);
    const double bound = engine::Time::TimeSinceStart() + AppearBound;
    // Ends when OnAnimatorExitState reports the appear state left, when a reset changes the state,
    // or at the bound: begun at 12 s, it gives up at 15 s.
    while (CurrentState == State::Enabling) {
        if (engine::Time::TimeSinceStart() >= bound) {
            Log::w("[SpiderDrillView] The ray's appear animation did not end in time; it shows now");
            CurrentState = State::Enabled;
            break;
        }
        co_await engine::async::Yield{};
    }
    if (engine::SpriteRenderer* renderer = BodyRenderer())
        renderer->SetSprite(DrillRaySprite);
}

float SpiderDrillView::Size() const
{
    engine::SceneObject* body = Body();
    return body ? body->LocalScale().x : 0.0f;
}

void SpiderDrillView::SetSize(float size)
{
    engine::SceneObject* body = Body();
    if (!body)
        return;
    if (engine::SpriteRenderer* renderer = BodyRenderer())
        renderer->SetSprite(DrillRaySprite);
    // The body is centred on its object: half the length ahead of the origin keeps its near end in place.
    body->SetLocalScale({size, body->LocalScale().y});
    // Size 4 puts the centre at 2, so a body one unit wide before scaling reaches from 0 to 4.
    body->SetLocalPosition({size * 0.5f, body->LocalPosition().y});
}

void SpiderDrillView::ResetRay(float time, bool isSilent)
{
    CurrentState = State::Disabling;
    if (isSilent) {
        // Reset after the view has started, nothing would set it Disabled again and the ray could never show.
        if (m_Started) {
            if (engine::SceneObject* body = Body())
                body->SetActive(false);
            CurrentState = State::Disabled;
        }
        return;
    }
    // The caller does not wait for the shrinking. The state stays Disabling, and Enable does
    // nothing, until the animator leaves its disable state.
    m_Shrink = Shrink(time);
}

engine::async::Task<void> SpiderDrillView::Shrink(float time)
{
    const float width = Size();
    // Width 4 over 2 s holds lengths 4, 3, 2 and 1 for 0.5 s each. A width of 0 skips the loop and
    // goes straight to the trigger.
    const double span = width > 0.0f ? time / width : 0.0;
    for (int i = static_cast<int>(width); i >= 1; --i) {
        SetSize(static_cast<float>(i));
        co_await engine::async::Delay(span);
    }
    if (engine::Animator* fx = Fx())
        fx->SetTrigger(TriggerDisable);
}

void SpiderDrillView::OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    // Notices from other animators are ignored; without an animator on the owner, none matches.
    if (&animator != Fx())
        return;
    if (state.IsTag(TagEnable)) {
        CurrentState = State::Enabled;
    } else if (state.IsTag(TagDisable)) {
        // The body stays active through the disappear animation and is hidden only once that state
        // is left.
        if (engine::SceneObject* body = Body())
            body->SetActive(false);
        CurrentState = State::Disabled;
    }
}

} // namespace durnhold
