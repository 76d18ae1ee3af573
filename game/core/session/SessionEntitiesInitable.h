#pragma once
// The process-wide session registry: starts every registered run service, brings the run up when all of
// them are ready, ticks them from the clock and forwards the clock's day ends while the run is up.
#include <vector>

#include "engine/core/Event.h"
#include "game/core/session/IDayNotifier.h"
#include "game/core/session/ISessionEntity.h"

namespace durnhold {

class TimeEntity;

class SessionEntitiesInitable {
public:
    explicit SessionEntitiesInitable(TimeEntity& timeEntity);
    ~SessionEntitiesInitable();
    SessionEntitiesInitable(const SessionEntitiesInitable&) = delete;
    SessionEntitiesInitable& operator=(const SessionEntitiesInitable&) = delete;

    // Runs the callback at once when the run is up, otherwise when it comes up.
    void Init(Callback callback);
    // Ends the run's services when it is up; runs the callback either way.
    void Deinit(Callback callback);

    void ImplementEntity(const std::vector<ISessionEntity*>& entities);
    void RemoveEntity(const std::vector<ISessionEntity*>& entities);

    void Tick();
    void DayEnded(int day);

    bool IsInited() const { return m_IsInited; }
    int CurrentInitedEntities() const { return m_CurrentInitedEntities; }
    const std::vector<ISessionEntity*>& Entities() const { return m_Entities; }
    const std::vector<IDayNotifier*>& DayNotifiers() const { return m_DayNotifiers; }

    engine::Event<> OnDeinit;

private:
    void OnEntityInited();
    void OnEntityDeinited();
    void Subscribe();
    void Unsubscribe();

    TimeEntity& m_TimeEntity;
    std::vector<ISessionEntity*> m_Entities;
    std::vector<IDayNotifier*> m_DayNotifiers;
    std::vector<Callback> m_OnInit;
    int m_CurrentInitedEntities = 0;
    bool m_IsInited = false;
    bool m_Subscribed = false;
};

} // namespace durnhold
