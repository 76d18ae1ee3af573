/*
 * Parks a task at a wait and decides how that wait ends. Suspend stores the continuation and has
 * the main scheduler watch it when an owner, token or deadline needs polling; on resumption the
 * awaiter calls Resumed, which unlinks the wait and reports a cancellation. Release destroys the
 * frame with the last reference.
 */
#include "engine/async/Task.h"

#include "engine/async/FailureText.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine::async {

void TaskPromiseBase::BindOwner(const Object& owner)
{
    m_Owner = owner.Handle();
    m_HasOwner = true;
    // A wait begun without bindings is not watched yet, so it is linked now.
    if (m_Suspended && !m_Watched)
        Scheduler::Main().Watch(*this);
}

void TaskPromiseBase::BindStop(std::stop_token token)
{
    m_Stop = std::move(token);
    if (m_Suspended && !m_Watched && NeedsWatch())
        Scheduler::Main().Watch(*this);
}

void TaskPromiseBase::Release()
{
    // The running coroutine holds one reference until it finishes, so dropping handles cannot
    // destroy a running body.
    if (--m_Refs > 0)
        return;
    if (m_Status == Status::Failed && !m_Observed) {
        const std::string owner = m_HasOwner ? OwnerText(m_Owner) : std::string();
        Logger::Error("Task" + (owner.empty() ? std::string() : " of " + owner) + " failed: " + FailureText(m_Failure));
    }
    Abandon();
    m_Self.destroy();
}

void TaskPromiseBase::Suspend(std::coroutine_handle<> h)
{
    m_Suspended = h;
    if (NeedsWatch())
        Scheduler::Main().Watch(*this);
}

bool TaskPromiseBase::Resumed()
{
    Abandon();
    const bool canceledEarly = std::exchange(m_CanceledEarly, false);
    return canceledEarly || CancelPending();
}

void TaskPromiseBase::Abandon()
{
    if (m_Watched)
        Scheduler::Main().Unwatch(*this);
    m_Suspended = {};
}

namespace detail {

void DelayAwaiter::await_suspend(std::coroutine_handle<> h)
{
    m_Promise->m_AwaitStop = m_Delay.token;
    // Set before Suspend, whose NeedsWatch test reads it: at 12.0 s a 0.5 s delay gives 12.5.
    m_Promise->m_ResumeAt = Time::RealTime() + m_Delay.seconds;
    m_Promise->Suspend(h);
}

void DelayAwaiter::await_resume()
{
    // Resumed reads m_AwaitStop, so clearing it first would lose a cancellation by the delay's own
    // token.
    const bool canceled = m_Promise->Resumed() || m_Cancel;
    m_Promise->m_AwaitStop = {};
    m_Promise->m_ResumeAt = std::numeric_limits<double>::infinity();
    if (canceled)
        throw TaskCanceled{};
}

} // namespace detail
} // namespace engine::async
