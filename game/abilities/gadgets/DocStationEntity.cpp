/*
 * Links a switched-on dock station to the hero. Each lifetime step measures the distance between
 * them, redraws the link while the hero is in range, and raises OnBuff only when the state flips.
 * m_IsBuffActive remembers which event went out last, so a true is followed by one false, sent
 * through Unbuff.
 */
#include "game/abilities/gadgets/DocStationEntity.h"

#include "game/abilities/gadgets/DocStation.h"
#include "game/hero/PlayerEntity.h"

namespace durnhold {

DocStationEntity::DocStationEntity(DocStation& view, PlayerEntity* player) : CarriedGadgetEntity(view), m_Player(player) {}

DocStation* DocStationEntity::View() const { return static_cast<DocStation*>(GadgetView()); }

void DocStationEntity::SwitchView(bool on)
{
    DocStation* view = View();
    view->SetActive(on);
    if (!on)
        view->HideLink();
}

void DocStationEntity::ShowRuinFx() { View()->ShowRuinFx(); }

void DocStationEntity::OnLifetimeStep(std::stop_token) { TryUpdateLink(); }

void DocStationEntity::OnBreaking()
{
    if (m_IsBuffActive)
        Unbuff();
}

void DocStationEntity::TryUpdateLink()
{
    DocStation* view = View();
    if (!m_IsActive || !view)
        return;
    const IUnitEntity* hero = m_Player ? m_Player->HeroEntity() : nullptr;
    if (!hero) {
        if (m_IsBuffActive)
            Unbuff();
        return;
    }
    const engine::Vec2 d = hero->Position() - view->Position();
    // Squared lengths are compared and the edge is outside: with Range 7, a hero exactly 7 units
    // away gives 49 < 49 and gets no link.
    if (d.SqrLength() < Range * Range) {
        view->ShowLink(d);
        if (!m_IsBuffActive) {
            m_IsBuffActive = true;
            OnBuff.Raise(true);
        }
    } else if (m_IsBuffActive) {
        Unbuff();
    }
}

void DocStationEntity::Unbuff()
{
    if (DocStation* view = View())
        view->HideLink();
    m_IsBuffActive = false;
    OnBuff.Raise(false);
}

} // namespace durnhold
