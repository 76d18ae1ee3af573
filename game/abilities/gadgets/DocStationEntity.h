#pragma once
// One dock station: out of the hatch it lives LifetimeMax seconds of unheld time, stepping every 50 ms of
// real time while its view lives; switched on, each step links it to the hero within Range and raises
// OnBuff(true) once, or OnBuff(false) when the hero has left the range.
#include <optional>
#include <stop_token>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/abilities/hoover/ICarriedItem.h"

namespace durnhold {

class DocStation;
class PlayerEntity;

class DocStationEntity final : public ICarriedItem {
public:
    static constexpr int TimerDelay = 50; // ms of real time between two lifetime steps

    DocStationEntity(DocStation& view, PlayerEntity* player);
    ~DocStationEntity() override;
    DocStationEntity(const DocStationEntity&) = delete;
    DocStationEntity& operator=(const DocStationEntity&) = delete;

    void SetParams(float lifetime, float range)
    {
        LifetimeMax = lifetime;
        Range = range;
    }
    void TryActivate();
    void Activate();
    void OnPickDocStation();
    void OnDropDocStation();
    void OnTakeFromSpawner();
    void TryUpdateLink();
    void Unbuff();
    void Destroy(bool showFx);
    bool CanPick() const { return !m_PickLocked; }

    // ICarriedItem
    engine::Vec2 Position() const override;
    bool PickLocked() const override { return m_PickLocked; }
    void PushOut(engine::Vec3 position, float force) override;

    bool IntoTheSpider() const;
    bool IntoTheSpawner() const;
    bool IsBuffActive() const { return m_IsBuffActive; }
    bool IsPicked() const { return m_IsPicked; }
    bool IsActive() const { return m_IsActive; }
    float Lifetime() const { return m_Lifetime; }
    DocStation* View() const { return m_View.Get(); }

    float LifetimeMax = 0.0f;
    float Range = 0.0f;

    engine::Event<bool> OnBuff;
    engine::Event<DocStationEntity&> OnRuin;
    engine::Event<DocStationEntity&> OnTake;

private:
    engine::async::Task<void> LaunchLifetimer(engine::Ref<DocStation> view, std::stop_token token);
    void Unsubscribe();

    engine::Ref<DocStation> m_View;
    PlayerEntity* m_Player;
    std::optional<std::stop_source> m_LifetimeToken;
    engine::async::Task<void> m_Lifetimer;
    bool m_IsBuffActive = false;
    bool m_IsPicked = false;
    bool m_IsActive = false;
    bool m_PickLocked = false;
    bool m_IsDestroyed = false;
    float m_Lifetime = 0.0f;
    engine::ScopedConnection m_Exit, m_Drop, m_Pick, m_Take;
};

} // namespace durnhold
