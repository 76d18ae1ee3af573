/*
 * Keeps a weapon's icon, name and panel in step with a turret entity. Two subscriptions made at
 * creation drive it: a switch redraws icon and name, a quantity change re-evaluates the panel.
 * Enabling re-evaluates the panel too.
 */
#include "game/screens/hud/WeaponIconUI.h"

#include "engine/ui/Image.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void WeaponIconUI::OnCreated()
{
    // Inject has to come before creation, since the signals are connected only here.
    if (!TurretEntity_)
        return;
    m_Switch = TurretEntity_->OnSwitchTurret.AddScoped([this](TurretDescription* turret) { OnSwitchTurret(turret); });
    m_Quantity = TurretEntity_->OnTurretQuantityChanged.AddScoped([this] { UpdatePanel(); });
}

void WeaponIconUI::OnSwitchTurret(const TurretDescription* turret)
{
    if (!turret)
        return;
    if (engine::ui::Image* icon = Icon.Get(Owner()))
        icon->SetSprite(turret->Icon);
    if (LocalizedCanvasText* text = LocalizedText.Get(Owner()))
        text->SetId(turret->Name.Term());
}

void WeaponIconUI::UpdatePanel()
{
    if (engine::SceneObject* panel = WeaponPanel.Get(Owner()))
        panel->SetActive(TurretEntity_ && TurretEntity_->TurretsQuantity() > 1);
}

void WeaponIconUI::OnDestroyed()
{
    m_Switch.Disconnect();
    m_Quantity.Disconnect();
}

} // namespace durnhold
