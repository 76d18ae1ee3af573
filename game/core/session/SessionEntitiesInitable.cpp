/*
 * Counts run services in and out to decide when a run is up. ImplementEntity starts the services
 * and OnEntityInited counts their callbacks; the last one releases the queued Init callbacks,
 * subscribes to the clock and calls PostInit. RemoveEntity works the other way, and
 * OnEntityDeinited ends the run once the count is down to zero. The registry holds plain pointers,
 * so services have to stay alive until they are removed, and the clock must outlive the registry.
 */
#include "game/core/session/SessionEntitiesInitable.h"

#include <algorithm>

#include "game/core/time/TimeEntity.h"

namespace durnhold {

SessionEntitiesInitable::SessionEntitiesInitable(TimeEntity& timeEntity) : m_TimeEntity(timeEntity) {}

SessionEntitiesInitable::~SessionEntitiesInitable() { Unsubscribe(); }

void SessionEntitiesInitable::Init(Callback callback)
{
    if (!callback)
        return;
    if (m_IsInited)
        callback();
    else
        m_OnInit.push_back(std::move(callback));
}

void SessionEntitiesInitable::Deinit(Callback callback)
{
    if (!callback)
        return;
    // A copy is passed, because RemoveEntity erases from m_Entities while it walks its argument.
    if (m_IsInited)
        RemoveEntity(std::vector<ISessionEntity*>(m_Entities));
    callback();
}

void SessionEntitiesInitable::ImplementEntity(const std::vector<ISessionEntity*>& entities)
{
    // All entities are listed before any is started, since one may call back inside Init. Started
    // while listing, the second of four could count as 2 of 2 and bring the run up too early.
    for (ISessionEntity* entity : entities)
        if (entity && std::find(m_Entities.begin(), m_Entities.end(), entity) == m_Entities.end())
            m_Entities.push_back(entity);
    // Index walk: an arrival inside Init may bring the run up, which never changes this list.
    for (size_t i = 0; i < m_Entities.size(); ++i) {
        ISessionEntity* entity = m_Entities[i];
        if (entity->IsInited())
            continue;
        entity->Init([this] { OnEntityInited(); });
        if (auto* notifier = dynamic_cast<IDayNotifier*>(entity))
            m_DayNotifiers.push_back(notifier);
    }
}

void SessionEntitiesInitable::OnEntityInited()
{
    ++m_CurrentInitedEntities;
    // A registry holding only the clock never brings a run up: the menu has no run services.
    if (m_Entities.size() == 1)
        return;
    if (m_CurrentInitedEntities < static_cast<int>(m_Entities.size()))
        return;
    // Moved out first, so a callback that calls Init again does not grow the vector being walked.
    // The callbacks run while IsInited() is still false and before any PostInit.
    auto queued = std::move(m_OnInit);
    m_OnInit.clear();
    for (auto& callback : queued)
        callback();
    m_IsInited = true;
    Subscribe();
    for (size_t i = 0; i < m_Entities.size(); ++i)
        m_Entities[i]->PostInit();
}

void SessionEntitiesInitable::RemoveEntity(const std::vector<ISessionEntity*>& entities)
{
    ISessionEntity* clock = &m_TimeEntity;
    for (ISessionEntity* entity : entities) {
        if (!entity)
            continue;
        // The clock stays listed for the next run but is ended like the rest, so the count can
        // reach zero.
        if (entity != clock)
            m_Entities.erase(std::remove(m_Entities.begin(), m_Entities.end(), entity), m_Entities.end());
        entity->Deinit([this] { OnEntityDeinited(); });
        if (auto* notifier = dynamic_cast<IDayNotifier*>(entity))
            m_DayNotifiers.erase(std::remove(m_DayNotifiers.begin(), m_DayNotifiers.end(), notifier), m_DayNotifiers.end());
    }
}

void SessionEntitiesInitable::OnEntityDeinited()
{
    --m_CurrentInitedEntities;
    if (m_CurrentInitedEntities > 0)
        return;
    // Listeners still see IsInited() as true here.
    OnDeinit.Raise();
    m_IsInited = false;
    Unsubscribe();
}

void SessionEntitiesInitable::Tick()
{
    for (size_t i = 0; i < m_Entities.size(); ++i)
        if (m_Entities[i]->IsInited())
            m_Entities[i]->Tick();
}

void SessionEntitiesInitable::DayEnded(int day)
{
    for (size_t i = 0; i < m_DayNotifiers.size(); ++i)
        m_DayNotifiers[i]->DayEnded(day);
}

void SessionEntitiesInitable::Subscribe()
{
    if (m_Subscribed)
        return;
    m_Subscribed = true;
    m_TimeEntity.OnTick.Add(this, &SessionEntitiesInitable::Tick);
    m_TimeEntity.OnDayEnded.Add(this, &SessionEntitiesInitable::DayEnded);
}

void SessionEntitiesInitable::Unsubscribe()
{
    if (!m_Subscribed)
        return;
    m_Subscribed = false;
    m_TimeEntity.OnTick.Remove(this, &SessionEntitiesInitable::Tick);
    m_TimeEntity.OnDayEnded.Remove(this, &SessionEntitiesInitable::DayEnded);
}

} // namespace durnhold
