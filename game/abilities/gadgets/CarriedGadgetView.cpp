/*
 * Turns physics, trigger and vacuum-handle signals into the view's four events and keeps the two
 * flags that tell where the gadget is. OnCreated finds the body, handle and trigger, so it has to
 * run before InitGadget, which subscribes to them. OnUpdate then pins the object to the spawn
 * point until TakeFromSpawner clears the hatch flag, and OnDestroyed drops the subscriptions.
 */
#include "game/abilities/gadgets/CarriedGadgetView.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PersistentCall.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"

namespace durnhold {

void CarriedGadgetView::OnCreated()
{
    m_Body = Owner().GetComponent<engine::Rigidbody>();
    m_HooverItem = static_cast<engine::Component*>(Owner().GetComponent<durnhold::HooverItem>());
    m_Trigger = TriggerRelayLink::Find(Owner(), TriggerPath);
}

void CarriedGadgetView::InitGadget(engine::SceneObject& spawnPoint)
{
    m_SpawnPoint = &spawnPoint;
    m_IntoTheSpider = true;
    m_IntoTheSpawner = true;
    if (engine::Rigidbody* body = m_Body.Get())
        body->SetBodyType(engine::BodyType::Kinematic);
    // Listens only while no relay is attached, so a repeated call does not register this view with
    // the trigger twice.
    if (!m_Listening.Relay())
        m_Listening.Listen(m_Trigger.Get(), this, this);
    if (durnhold::HooverItem* handle = HooverItem()) {
        m_Picked = handle->OnPicked.AddScoped([this] { OnPicked(); });
        m_Dropped = handle->OnDropped.AddScoped([this] { OnDropped(); });
    }
}

void CarriedGadgetView::OnUpdate()
{
    if (!m_IntoTheSpawner)
        return;
    // If the spawn point is gone, the gadget stays where it last stood and still counts as being
    // in the hatch.
    engine::SceneObject* point = m_SpawnPoint.Get();
    if (!point)
        return;
    if (ReparentWhileInSpawner() && Owner().Parent() != point)
        Owner().SetParent(point);
    Owner().SetPosition(point->Position());
}

void CarriedGadgetView::OnDestroyed()
{
    m_Listening.Release();
    m_Picked.Disconnect();
    m_Dropped.Disconnect();
}

durnhold::HooverItem* CarriedGadgetView::HooverItem() const { return static_cast<durnhold::HooverItem*>(m_HooverItem.Get()); }

engine::Vec2 CarriedGadgetView::Position() const { return Owner().Position(); }

bool CarriedGadgetView::IsGone() const { return IsDestroyed() || Owner().IsDestroyed(); }

void CarriedGadgetView::DestroyObject()
{
    if (Owner().IsDestroyed())
        return;
    Owner().OwnerScene().Destroy(Owner());
}

void CarriedGadgetView::PushToDirection(engine::Vec2 direction, float power)
{
    // Only the direction's angle matters, not its length: (3, 4) with power 10 becomes (0.6, 0.8)
    // and an impulse of (6, 8).
    const engine::Vec2 unit = direction.Normalized();
    if (engine::Rigidbody* body = m_Body.Get())
        body->ApplyImpulse({unit.x * power, unit.y * power});
}

void CarriedGadgetView::TakeFromSpawner()
{
    // Cleared before the event is raised, so listeners already see the gadget as out and OnUpdate
    // stops moving it. PushOut in the entity tests the same flag, which keeps later pushes from
    // taking it out again.
    m_IntoTheSpawner = false;
    if (engine::Rigidbody* body = m_Body.Get())
        body->SetBodyType(engine::BodyType::Dynamic);
    Owner().SetParent(nullptr);
    if (!DisableObjectsOnFirstRoppingPath.empty())
        if (engine::SceneObject* hidden = engine::ui::PersistentCall::Resolve(Owner(), DisableObjectsOnFirstRoppingPath))
            hidden->SetActive(false);
    OnTakeFromSpawner.Raise();
}

void CarriedGadgetView::SetPickCondition(std::function<bool()> condition)
{
    if (durnhold::HooverItem* handle = HooverItem())
        handle->SetPickCondition(std::move(condition));
}

void CarriedGadgetView::OnPicked()
{
    // Stops all motion and gravity so the held body does not drift or fall by itself. OnDropped
    // sets the gravity scale to 1, whatever it was before the pick.
    if (engine::Rigidbody* body = m_Body.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        body->SetGravityScale(0.0f);
    }
    OnPick.Raise();
}

void CarriedGadgetView::OnDropped()
{
    if (engine::Rigidbody* body = m_Body.Get())
        body->SetGravityScale(1.0f);
    OnDrop.Raise();
}

void CarriedGadgetView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    // Coming back in raises no event; the flag alone keeps the next drop from switching the gadget
    // on.
    if (LayerMaskExtensions::Contains(SpiderMask, collision))
        m_IntoTheSpider = true;
}

void CarriedGadgetView::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    // A gadget switched off or on its way out reports exits of its own making; they are not the gadget leaving.
    if (IsGone() || !Owner().ActiveInHierarchy() || !LayerMaskExtensions::Contains(SpiderMask, collision))
        return;
    // Set even while the gadget is held. The entity ignores the exit event then, but reads this
    // flag on the drop and switches on at that point.
    m_IntoTheSpider = false;
    OnExitFromSpider.Raise();
}

} // namespace durnhold
