#pragma once
// The process-wide routine host for plain objects (run services, abilities, action steps) that own no scene
// object: a component on an object "CoroutineHelper" in the persistent scene, made on first use and kept across
// scene loads. Its routines run on whatever happens to the objects that launched them; deactivating the host
// itself stops them, as for any scene object. It also offers a completion wrapper that reports the end of a
// routine, and a countdown on scaled game time.
#include <functional>
#include <stop_token>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class CoroutineHelper final : public engine::Component {
public:
    static constexpr const char* ObjectName = "CoroutineHelper";

    // The host, created when there is none or the last one was destroyed or deactivated. Null (with an error
    // line) only when no application is running, since there is then no scene to put it in.
    static CoroutineHelper* Instance();

    static engine::async::RoutineHandle LaunchCoroutine(engine::async::Routine routine);
    // An absent or ended handle is ignored.
    static void CancelCoroutine(engine::async::RoutineHandle routine);
    // Runs the routine inside a wrapper that calls onCompletedAction (may be empty) when it ends. A failure
    // is logged and passed on; onCompletedAction runs first for it only with callOnCompletedEvenExceptionOccurs.
    // Returns the wrapper's handle.
    static engine::async::RoutineHandle LaunchCoroutineWithCompletion(engine::async::Routine routine,
                                                                      std::function<void()> onCompletedAction,
                                                                      bool callOnCompletedEvenExceptionOccurs);
    // Counts lifeTime seconds of scaled time down, standing still while the game is paused. remainingCallback
    // (may be empty) gets the time left once per frame from the frame after the launch on; a cancelled token
    // reports 0 and ends the count. onCompletedAction runs after the count ends either way.
    static void LaunchTimer(float lifeTime, std::function<void()> onCompletedAction, std::stop_token token,
                            std::function<void(float)> remainingCallback);
    // A task that completes when a LaunchTimer countdown of time seconds ends, by expiry or by the token. Should
    // the host be destroyed under it, the countdown is gone and the task ends as canceled.
    static engine::async::Task<void> Timer(float time, std::stop_token token);

    // A remainder below this counts as run out, so float frame times do not add a frame with a near-zero report.
    static constexpr float TimerSlack = 1e-5f; // s

private:
    static inline engine::Ref<CoroutineHelper> InternalInstance;
};

} // namespace durnhold
