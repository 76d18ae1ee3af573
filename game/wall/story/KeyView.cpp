#include "game/wall/story/KeyView.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/core/log/Log.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

void KeyView::OnInteract()
{
    // The picked item leaves the loose loot; the list may hold its last reference, kept until the end here.
    std::shared_ptr<ResourceEntity> keep;
    if (m_World && m_Relic) {
        auto& loose = m_World->LevelResources();
        for (auto it = loose.begin(); it != loose.end(); ++it)
            if (it->get() == m_Relic) {
                keep = *it;
                loose.erase(it);
                break;
            }
    }
    if (m_Relic && m_Relic->IsRelic()) {
        if (m_Scrap)
            m_Scrap->NotifyScrap(m_Relic);
        OnPickup.Raise();
    } else {
        Log::e("Can pick up relics only!");
    }
    engine::SceneObject& view = Owner();
    view.OwnerScene().Destroy(view);
}

} // namespace durnhold
