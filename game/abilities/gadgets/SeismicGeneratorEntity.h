#pragma once
// One seismic generator: out of the hatch it lives LifetimeMax seconds of unheld time, stepping every 50 ms of
// real time while its view lives; while switched on it starts a wave each WaveCooldown of its life, whose
// blocks break once the wave's effect has run, unless the generator is ruined first.
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/abilities/hoover/ICarriedItem.h"

namespace engine {
class ParticleSystem;
}

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class SeismicGenerator;
class SeismicGeneratorDescription;
class WorldEntity;

class SeismicGeneratorEntity final : public ICarriedItem {
public:
    static constexpr int TimerDelay = 50; // ms of real time between two lifetime steps

    // blockPositions: the ability's list of the cells a wave struck, sized once.
    SeismicGeneratorEntity(const SeismicGeneratorDescription& description, SeismicGenerator& view, InjectedCreatingPrefabsFactory* factory,
                           WorldEntity* world, std::vector<engine::Vec3Int>& blockPositions);
    ~SeismicGeneratorEntity() override;
    SeismicGeneratorEntity(const SeismicGeneratorEntity&) = delete;
    SeismicGeneratorEntity& operator=(const SeismicGeneratorEntity&) = delete;

    void SetParams(float lifetime, float waveCooldown, float range, float damage);
    void Destroy(bool showFx);

    // ICarriedItem
    engine::Vec2 Position() const override;
    bool PickLocked() const override { return m_PickLocked; }
    void PushOut(engine::Vec3 position, float force) override;

    bool IntoTheSpider() const;
    bool IntoTheSpawner() const;
    bool IsPicked() const { return m_IsPicked; }
    bool IsActive() const { return m_IsActive; }
    float Lifetime() const { return m_Lifetime; }
    float LastWaveSpawnTime() const { return m_LastWaveSpawnTime; }
    int WavesStarted() const { return m_WavesStarted; }
    int WavesStruck() const { return m_WavesStruck; }
    SeismicGenerator* View() const { return m_View.Get(); }

    float WaveCooldown = 0.0f, LifetimeMax = 0.0f, Range = 0.0f, Damage = 0.0f;

    engine::Event<SeismicGeneratorEntity&> OnRuin;
    engine::Event<SeismicGeneratorEntity&> OnTake;

private:
    void TryActivate();
    void Activate();
    void OnPickSeismicGenerator();
    void OnDropSeismicGenerator();
    void OnTakeFromSpawner();
    engine::async::Task<void> LifeTimer(engine::Ref<SeismicGenerator> view, std::stop_token token);
    engine::async::Task<void> Wave(engine::Ref<SeismicGenerator> view, std::stop_token token);
    void Unsubscribe();

    const SeismicGeneratorDescription& m_Description;
    engine::Ref<SeismicGenerator> m_View;
    InjectedCreatingPrefabsFactory* m_Factory;
    WorldEntity* m_World;
    std::vector<engine::Vec3Int>& m_BlockPositions;
    engine::Ref<engine::ParticleSystem> m_Particle;
    std::optional<std::stop_source> m_LifetimeToken;
    engine::async::Task<void> m_Timer, m_Wave;
    float m_Lifetime = 0.0f;
    float m_LastWaveSpawnTime = 0.0f;
    int m_WavesStarted = 0;
    int m_WavesStruck = 0;
    bool m_IsPicked = false;
    bool m_IsActive = false;
    bool m_PickLocked = false;
    bool m_IsDestroyed = false;
    engine::ScopedConnection m_Exit, m_Drop, m_Pick, m_Take;
};

} // namespace durnhold
