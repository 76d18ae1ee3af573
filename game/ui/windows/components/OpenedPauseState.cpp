/*
 * Each enable makes a new Showing, whose address is the owner given to both Pause and Play. The
 * tasks share its ownership, so the address cannot be reused while one of them still runs.
 */
#include "game/ui/windows/components/OpenedPauseState.h"

#include "game/core/time/TimeEntity.h"

namespace durnhold {

void OpenedPauseState::OnEnabled()
{
    if (!Time)
        return;
    m_Showing = std::make_shared<Showing>();
    PauseAfter(Time, m_Showing, OnEnableAwaitingToState, m_Showing->EnabledToken.get_token()).Forget();
}

void OpenedPauseState::OnDisabled()
{
    if (!Time || !m_Showing)
        return;
    m_Showing->EnabledToken.request_stop();
    ResumeAfter(Time, std::move(m_Showing), OnDisableAwaitingToState).Forget();
    m_Showing.reset();
}

// Both tasks are static and use nothing of the component after the wait, but the clock must
// outlive them.
engine::async::Task<void> OpenedPauseState::PauseAfter(TimeEntity* time, std::shared_ptr<Showing> showing, double seconds, std::stop_token stop)
{
    co_await engine::async::Delay(seconds, stop);
    time->Pause(showing.get());
}

engine::async::Task<void> OpenedPauseState::ResumeAfter(TimeEntity* time, std::shared_ptr<Showing> showing, double seconds)
{
    co_await engine::async::Delay(seconds);
    time->Play(showing.get());
}

} // namespace durnhold
