#pragma once
// The run service through which everything handed in at the machine is announced: the resources the vacuum
// unloads or the harvest machine takes in (the one way collected resources reach the wallet), and a relic
// handed in (the relic popup, the relic switches and wave triggers listen). Each announcement also sets the
// harvest machine working, when the scene has one.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/session/SessionEntityBase.h"

namespace durnhold {

class DraggingRelicDescription;
class DraggingResourceDescription;
class Harvest;
class ResourceEntity;

class ScrapProvider final : public SessionEntityBase {
public:
    using ResourceList = std::vector<const DraggingResourceDescription*>;

    // Raises OnScrapResources with the list, then sets the harvest machine working. The list stays the
    // announcer's: subscribers take what they need during the event.
    void NotifyScrap(const ResourceList& scrap);
    // A relic handed in: OnScrapRelic, then OnScrapEntity, then the harvest machine. Nothing for none or for
    // an item that is no relic.
    void NotifyScrap(ResourceEntity* relic);
    // The harvest machine registers itself when it is made.
    void InitView(durnhold::Harvest* harvest);
    durnhold::Harvest* Harvest() const;

    engine::Event<const ResourceList&> OnScrapResources;
    engine::Event<const DraggingRelicDescription*> OnScrapRelic;
    engine::Event<ResourceEntity&> OnScrapEntity;

private:
    void Work() const;

    engine::Ref<durnhold::Harvest> m_Harvest;
};

} // namespace durnhold
