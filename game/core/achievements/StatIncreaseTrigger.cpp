/*
 * Registers itself as enter handler of the Trigger on its own object and turns accepted contacts
 * into SdkController::StatIncrease calls. Registration is tried at creation and again at start,
 * and is undone on destruction.
 */
#include "game/core/achievements/StatIncreaseTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/log/Log.h"

namespace durnhold {

durnhold::Trigger* StatIncreaseTrigger::OwnTrigger()
{
    if (!m_Trigger)
        m_Trigger = Owner().GetComponent<durnhold::Trigger>();
    return m_Trigger.Get();
}

void StatIncreaseTrigger::Register()
{
    // Keeps the second attempt from setting the handler twice.
    if (m_Registered)
        return;
    if (durnhold::Trigger* trigger = OwnTrigger()) {
        trigger->SetHandlerEnter(this);
        m_Registered = true;
    }
}

void StatIncreaseTrigger::OnCreated() { Register(); }

void StatIncreaseTrigger::OnStarted()
{
    Register();
    if (!m_Registered)
        Log::e("StatIncreaseTrigger on " + Owner().Name() + ": the object has no Trigger, nothing is counted");
}

void StatIncreaseTrigger::OnDestroyed()
{
    // The trigger may outlive this component; it must not keep calling a destroyed handler.
    if (m_Registered)
        if (durnhold::Trigger* trigger = m_Trigger.Get())
            trigger->RemoveHandlerEnter(this);
    m_Registered = false;
}

void StatIncreaseTrigger::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    // Only contacts reported by the object's own trigger count.
    if (&trigger != m_Trigger.Get())
        return;
    if (!LayerMaskExtensions::Contains(Layer, collision))
        return;
    // Tested after the layer, so a contact of another layer does not use up the single count.
    if (OnceForSession && Increased)
        return;
    SdkController::StatIncrease(Stat);
    Increased = true;
}

} // namespace durnhold
