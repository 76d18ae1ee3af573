/*
 * Drives the target of the parallax backgrounds through two coroutines, one for entering the zone
 * and one for leaving it. Starting collects the parallaxes and the zone's column; after that,
 * contacts on the relay start the slides, each with a fresh stop token once Renew has stopped the
 * previous one. A slide checks its token once a frame, so a stopped one ends when it next resumes,
 * not at once.
 */
#include "game/wall/core/ResetAllParallaxView.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
} // namespace

void ResetAllParallaxView::OnStarted()
{
    // Collected once: a parallax created later is not steered by this zone.
    if (engine::Application* app = engine::Application::Current()) {
        std::vector<ParallaxBehaviour*> all;
        app->Scenes().FindAllActive(all);
        m_Parallaxes.reserve(all.size());
        for (ParallaxBehaviour* parallax : all)
            m_Parallaxes.emplace_back(parallax);
    }
    m_Collected = true;
    m_Trigger.ListenAt("ResetAllParallaxView", Owner(), TriggerPath, this, this);
    if (engine::Camera* camera = engine::Camera::Main())
        m_CameraTransform = &camera->Owner();
    // The column's x is stored now because the slides move Target itself, so it cannot be read
    // back from Target's position later.
    m_Target = engine::ui::PersistentCall::Resolve(Owner(), TargetPath);
    if (!m_Target)
        Log::e("ResetAllParallaxView on \"" + Owner().Name() + "\": field 'Target': no object at \"" + TargetPath + "\"");
    else
        m_StartXPosition = m_Target->Position().x;
}

void ResetAllParallaxView::OnDestroyed()
{
    // Stopped before ResetAll, so that the slide cannot point the parallaxes at Target again
    // afterwards.
    engine::async::Scheduler::Main().Stop(m_Routine);
    if (m_Collected)
        ResetAll();
    m_Trigger.Release();
}

bool ResetAllParallaxView::IsSliding() const { return engine::async::Scheduler::Main().IsRunning(m_Routine); }

float ResetAllParallaxView::Speed()
{
    // At zero or less, t would never reach its end and the slide would not finish by itself. NaN
    // fails this test too and also falls back to 1.
    if (SpeedMultiplier > 0.0f)
        return SpeedMultiplier;
    if (!m_SpeedReported) {
        m_SpeedReported = true;
        Log::e(fmt::format("ResetAllParallaxView on \"{}\": field 'SpeedMultiplier' is {}, it must be above 0; 1 is used",
                           Owner().Name(), SpeedMultiplier));
    }
    return 1.0f;
}

std::stop_token ResetAllParallaxView::Renew()
{
    // The shared source begins without a stop state, so the first call has nothing to stop. A stop
    // cannot be undone, hence the new source for the next slide.
    if (Token.stop_possible())
        Token.request_stop();
    Token = std::stop_source();
    return Token.get_token();
}

void ResetAllParallaxView::ResetAll()
{
    for (const auto& ref : m_Parallaxes)
        if (ParallaxBehaviour* parallax = ref.Get())
            parallax->ResetTarget();
}

void ResetAllParallaxView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collider)
{
    if (!LayerMaskExtensions::Contains(Mask, collider))
        return;
    const std::stop_token token = Renew();
    m_Routine = engine::async::Scheduler::Main().Start(*this, ClampCoroutine(Speed(), token));
}

void ResetAllParallaxView::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collider)
{
    if (!LayerMaskExtensions::Contains(Mask, collider))
        return;
    const std::stop_token token = Renew();
    m_Routine = engine::async::Scheduler::Main().Start(*this, UnclampCoroutine(Speed(), token));
}

engine::async::Routine ResetAllParallaxView::ClampCoroutine(float speedMultiplier, std::stop_token token)
{
    // Where the backgrounds looked: the last parallax, in order, that takes target changes.
    engine::Ref<engine::SceneObject> from;
    // Noted before SetTarget below points the parallaxes at Target, which would lose the starting
    // point.
    for (const auto& ref : m_Parallaxes)
        if (ParallaxBehaviour* parallax = ref.Get(); parallax && !parallax->IgnoreChangeTrigger())
            from = parallax->CurrentTarget();
    // A leaving slide that was just stopped still calls ResetAll when it resumes on the next
    // frame. Waiting two frames puts SetTarget after that, so the reset does not undo it.
    co_await engine::async::NextFrame{};
    co_await engine::async::NextFrame{};
    for (const auto& ref : m_Parallaxes)
        if (ParallaxBehaviour* parallax = ref.Get())
            parallax->SetTarget(m_Target.Get());
    float t = 0.0f;
    while (!token.stop_requested() && t <= 1.0f) {
        engine::SceneObject* target = m_Target.Get();
        engine::SceneObject* start = from.Get();
        // With every parallax refusing changes there is no start point: Target stays where it is.
        if (!target || !start)
            co_return;
        engine::SceneObject* camera = m_CameraTransform.Get();
        const engine::Vec2 column{m_StartXPosition, camera ? camera->Position().y : target->Position().y};
        target->SetPosition(Lerp(start->Position(), column, t));
        t += engine::Time::DeltaTime() * speedMultiplier;
        co_await engine::async::NextFrame{};
    }
}

engine::async::Routine ResetAllParallaxView::UnclampCoroutine(float speedMultiplier, std::stop_token token)
{
    const float x = m_Target ? m_Target->Position().x : 0.0f;
    float t = 0.0f;
    while (!token.stop_requested() && t < 1.0f) {
        engine::SceneObject* target = m_Target.Get();
        engine::SceneObject* camera = m_CameraTransform.Get();
        if (!target || !camera)
            break;
        const engine::Vec2 cameraPosition = camera->Position();
        // Only x slides, since both ends share the camera's y: leaving with Target at x 10 and the
        // camera at (20, 5), t = 0.5 puts Target at (15, 5).
        target->SetPosition(Lerp({x, cameraPosition.y}, cameraPosition, t));
        t += engine::Time::DeltaTime() * speedMultiplier;
        co_await engine::async::NextFrame{};
    }
    // Reached after a cancellation or a lost object as well, so the parallaxes are not left on
    // Target.
    ResetAll();
}

} // namespace durnhold
