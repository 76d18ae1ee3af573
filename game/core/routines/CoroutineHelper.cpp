/*
 * Runs routines on one persistent host component, which Instance finds, or makes anew when the old
 * one can no longer run them. Completion and timers are layers over that launch: Timer completes a
 * task from LaunchTimer's action, LaunchTimer wraps Countdown in WithCompletion, and the wrapper
 * goes to the main scheduler.
 */
#include "game/core/routines/CoroutineHelper.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/async/FailureText.h"
#include "engine/async/Scheduler.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {

// The parameters are taken by value because the coroutine outlives the launching call; references
// would dangle after the first suspension.
engine::async::Routine WithCompletion(engine::async::Routine routine, std::function<void()> onCompletedAction,
                                      bool callOnCompletedEvenExceptionOccurs)
{
    try {
        co_await std::move(routine);
    } catch (...) {
        // The action runs before the log line and the rethrow, so an exception thrown by the
        // action itself replaces the original one.
        if (callOnCompletedEvenExceptionOccurs && onCompletedAction)
            onCompletedAction();
        Log::e(std::string("CoroutineHelper catch exception and throw it upper. OnCompleted action ")
               + (callOnCompletedEvenExceptionOccurs ? "was" : "wasn't") + " called. Ex: "
               + engine::async::FailureText(std::current_exception()) + ".");
        throw;
    }
    // Kept outside the try: a failure of the action must not reach the catch above, which could
    // run it a second time.
    if (onCompletedAction)
        onCompletedAction();
}

engine::async::Routine Countdown(float lifeTime, std::stop_token token, std::function<void(float)> remainingCallback)
{
    float elapsed = 0.0f;
    // With lifeTime 1 and frames of 0.25 s the reports are 1, 0.75, 0.5 and 0.25, since each is
    // made before the frame's time is added. A lifeTime of 0 or less ends without waiting or
    // reporting.
    while (elapsed < lifeTime - CoroutineHelper::TimerSlack) {
        // Checked before each wait, so a stop requested during one still lets that frame report;
        // the 0 follows at once unless the time has run out.
        if (token.stop_requested()) {
            if (remainingCallback)
                remainingCallback(0.0f);
            co_return;
        }
        co_await engine::async::NextFrame{};
        if (remainingCallback)
            remainingCallback(lifeTime - elapsed);
        elapsed += engine::Time::DeltaTime();
    }
}

} // namespace

CoroutineHelper* CoroutineHelper::Instance()
{
    CoroutineHelper* host = InternalInstance.Get();
    // An inactive host would refuse every routine, and the routines of plain objects must run.
    if (host && !host->IsDestroyed() && !host->Owner().IsDestroyed() && host->Owner().ActiveInHierarchy())
        return host;
    engine::Application* app = engine::Application::Current();
    if (!app) {
        Log::e("CoroutineHelper: no application is running, so there is no scene to host routines in");
        return nullptr;
    }
    engine::SceneObject& object = app->Scenes().Persistent().CreateObject(ObjectName);
    host = &object.AddComponent<CoroutineHelper>();
    // The new host takes over the reference; a deactivated predecessor is not destroyed here.
    InternalInstance = host;
    return host;
}

engine::async::RoutineHandle CoroutineHelper::LaunchCoroutine(engine::async::Routine routine)
{
    CoroutineHelper* host = Instance();
    // Without a host the routine never reaches the scheduler, and the caller gets an empty handle.
    if (!host)
        return {};
    return engine::async::Scheduler::Main().Start(*host, std::move(routine));
}

void CoroutineHelper::CancelCoroutine(engine::async::RoutineHandle routine)
{
    engine::async::Scheduler::Main().Stop(routine);
}

engine::async::RoutineHandle CoroutineHelper::LaunchCoroutineWithCompletion(engine::async::Routine routine,
                                                                            std::function<void()> onCompletedAction,
                                                                            bool callOnCompletedEvenExceptionOccurs)
{
    return LaunchCoroutine(WithCompletion(std::move(routine), std::move(onCompletedAction), callOnCompletedEvenExceptionOccurs));
}

void CoroutineHelper::LaunchTimer(float lifeTime, std::function<void()> onCompletedAction, std::stop_token token,
                                  std::function<void(float)> remainingCallback)
{
    // Passing true runs the action even when remainingCallback throws, so a Timer task does not
    // stay pending.
    LaunchCoroutineWithCompletion(Countdown(lifeTime, std::move(token), std::move(remainingCallback)),
                                  std::move(onCompletedAction), true);
}

engine::async::Task<void> CoroutineHelper::Timer(float time, std::stop_token token)
{
    auto source = std::make_shared<engine::async::TaskCompletionSource<void>>();
    engine::async::Task<void> task = source->GetTask();
    // The lambda's copy of source keeps it alive after this function returns, until the countdown
    // lets go of the action.
    LaunchTimer(time, [source] { source->SetResult(); }, std::move(token), nullptr);
    return task;
}

} // namespace durnhold
