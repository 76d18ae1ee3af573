#include "game/core/components/TriggerTimer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/log/Log.h"

namespace durnhold {

void TriggerTimer::OnStarted()
{
    engine::SceneObject* object = Trigger.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Trigger);
    CollisionTriggerBase* relay = object ? object->GetComponent<CollisionTriggerBase>() : nullptr;
    if (!relay) {
        Log::e("TriggerTimer on \"" + Owner().Name() + "\": field 'Trigger': no contact relay at \"" + Trigger + "\"");
        return;
    }
    relay->SetHandlerEnter(this);
    m_Registered = relay;
}

void TriggerTimer::OnDestroyed()
{
    if (CollisionTriggerBase* relay = m_Registered.Get())
        relay->RemoveHandlerEnter(this);
    m_Registered.Reset();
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
    if (layer < 0 || layer > 31 || !(PlayerLayer & (1u << layer)))
        return;
    m_TimerStarted = true;
    m_Wait = engine::async::Scheduler::Main().Start(*this, Wait());
}

engine::async::Routine TriggerTimer::Wait()
{
    co_await engine::async::WaitForSeconds(Time);
    m_TimerStarted = false;
    engine::ui::PersistentCall::InvokeAll(OnTimeEnd, Owner(), "OnTimeEnd");
}

} // namespace durnhold
