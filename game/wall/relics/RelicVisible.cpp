/*
 * Switches a location between its look with the relic and its look without. InitRelic names the
 * relic and shows the first look; when the provider announces that same entity, Relics shows the
 * second.
 */
#include "game/wall/relics/RelicVisible.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

void RelicVisible::OnStarted()
{
    // InitRelic may already have run by now, and the look it set must then stay.
    if (!m_Resource)
        ChangeVisibleState(false);
    if (m_Storage)
        m_ScrapConnection = m_Storage->OnScrapEntity.AddScoped([this](ResourceEntity& resource) { Relics(resource); });
}

void RelicVisible::OnDestroyed() { m_ScrapConnection = {}; }

void RelicVisible::InitRelic(ResourceEntity* resource)
{
    m_Resource = resource;
    ChangeVisibleState(true);
}

void RelicVisible::ChangeVisibleState(bool state)
{
    for (const std::string& path : PositiveRelicObjectPaths)
        if (engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), path))
            o->SetActive(state);
    for (const std::string& path : NegativeRelicObjectPaths)
        if (engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), path))
            o->SetActive(!state);
    m_CurrentState = state;
}

void RelicVisible::Relics(ResourceEntity& resource)
{
    if (&resource != m_Resource || !m_Resource)
        return;
    // Disconnecting before the event means a later announcement cannot raise OnScrapResource a
    // second time.
    m_ScrapConnection = {};
    ChangeVisibleState(false);
    OnScrapResource.Raise();
}

} // namespace durnhold
