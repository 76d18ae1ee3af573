/*
 * Swaps the icon's sprite whenever the turret reports a state change.
 */
#include "game/screens/hud/ControlUI.h"

#include "engine/ui/Image.h"
#include "game/spider/turrets/TurretEntity.h"

namespace durnhold {

void ControlUI::Inject(TurretEntity* turret)
{
    // The handler captures this, so the connection is kept in a member that OnDestroyed cuts.
    if (turret)
        m_StateChanged = turret->OnTurretStateChanged.AddScoped([this](bool active) { ChangeSprite(active); });
}

void ControlUI::ChangeSprite(bool isTurretActive)
{
    if (engine::ui::Image* image = View.Get(Owner(), true))
        image->SetSprite(isTurretActive ? Turret : Game);
}

} // namespace durnhold
