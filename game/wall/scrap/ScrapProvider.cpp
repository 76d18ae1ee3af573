/*
 * Passes hand-ins on to the listeners and then starts the registered harvest machine. Both
 * NotifyScrap overloads end in Work, so the listeners have run before the machine's animation is
 * triggered.
 */
#include "game/wall/scrap/ScrapProvider.h"

#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/scrap/Harvest.h"

namespace durnhold {

void ScrapProvider::NotifyScrap(const ResourceList& scrap)
{
    OnScrapResources.Raise(scrap);
    Work();
}

void ScrapProvider::NotifyScrap(ResourceEntity* relic)
{
    if (!relic || !relic->IsRelic())
        return;
    OnScrapRelic.Raise(relic->Relic());
    OnScrapEntity.Raise(*relic);
    Work();
}

void ScrapProvider::InitView(durnhold::Harvest* harvest) { m_Harvest = harvest; }

Harvest* ScrapProvider::Harvest() const { return m_Harvest.Get(); }

void ScrapProvider::Work() const
{
    // Without a machine the listeners are still served; only the animation and sound are left out.
    if (durnhold::Harvest* harvest = m_Harvest.Get())
        harvest->OnScrap();
}

} // namespace durnhold
