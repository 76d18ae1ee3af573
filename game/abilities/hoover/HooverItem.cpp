/*
 * Ties an object to the gun's barrel by subscribing to its position event; dropping that
 * subscription lets go.
 */
#include "game/abilities/hoover/HooverItem.h"

#include "engine/core/SceneObject.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/wall/loot/ResourceView.h"

namespace durnhold {

void HooverItem::OnStarted() { m_ResourceView = Owner().GetComponent<durnhold::ResourceView>(); }

engine::Vec2 HooverItem::Position() const { return Owner().Position(); }

void HooverItem::SetJoint(durnhold::DrillGun& drillGun)
{
    m_DrillGun = &drillGun;
    m_Follow = drillGun.OnGunBarrelPositionChanged.AddScoped([this](engine::Vec2 p) { Owner().SetPosition(p); });
    OnPicked.Raise();
    // SetJoint can come before OnStarted, so the view is looked up here if still missing.
    if (!m_ResourceView)
        m_ResourceView = Owner().GetComponent<durnhold::ResourceView>();
    if (durnhold::ResourceView* view = m_ResourceView.Get())
        view->OnPickup();
}

void HooverItem::RemoveJoint()
{
    m_Follow.Disconnect();
    m_DrillGun.Reset();
    OnDropped.Raise();
}

void HooverItem::OnDestroyed()
{
    // The gun is cleared only if it still holds this item, so one it has taken since stays
    // latched.
    if (durnhold::DrillGun* gun = m_DrillGun.Get(); gun && gun->HooverItem() == this)
        gun->SetHooverItem(nullptr);
    // Checked afresh, so OnDropped is not raised twice if the gun's call already removed the
    // joint.
    if (m_DrillGun)
        RemoveJoint();
    m_Follow.Disconnect();
}

} // namespace durnhold
