/*
 * Starts one delayed event per accepted contact. m_TimerStarted guards the wait: a contact sets
 * it, and the end of the wait or the disabling of the object clears it.
 */
#include "game/core/components/TriggerTimer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace durnhold {

void TriggerTimer::OnStarted()
{
    m_Registered.ListenAt("TriggerTimer", Owner(), Trigger, this);
}

void TriggerTimer::OnDestroyed()
{
    m_Registered.Release();
}

void TriggerTimer::OnDisabled()
{
    // The wait's routine ends with the object; a flag left set would keep the timer from ever running again.
    if (!m_TimerStarted)
        return;
    engine::async::Scheduler::Main().Stop(m_Wait);
    m_TimerStarted = false;
}

void TriggerTimer::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (m_TimerStarted || !IsActiveAndEnabled())
        return;
    const int layer = collision.Owner().Layer();
    // The range is checked first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. With PlayerLayer 8 (bit 3), layer 3 passes and layer 2 does not.
    if (layer < 0 || layer > 31 || !(PlayerLayer & (1u << layer)))
        return;
    m_TimerStarted = true;
    m_Wait = engine::async::Scheduler::Main().Start(*this, Wait());
}

engine::async::Routine TriggerTimer::Wait()
{
    co_await engine::async::WaitForSeconds(Time);
    // Cleared before the event is raised, so a contact caused by the event's own calls can start
    // the next wait.
    m_TimerStarted = false;
    engine::ui::PersistentCall::InvokeAll(OnTimeEnd, Owner(), "OnTimeEnd");
}

} // namespace durnhold
