#pragma once
// One seismic generator: a carried gadget that, while switched on, starts a wave each WaveCooldown of its
// life, whose blocks break once the wave's effect has run, unless the generator is ruined first.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/abilities/gadgets/CarriedGadgetEntity.h"

namespace engine {
class ParticleSystem;
}

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class SeismicGenerator;
class SeismicGeneratorDescription;
class WorldEntity;

class SeismicGeneratorEntity final : public CarriedGadgetEntity {
public:
    // blockPositions: the ability's list of the cells a wave struck, sized once.
    SeismicGeneratorEntity(const SeismicGeneratorDescription& description, SeismicGenerator& view, InjectedCreatingPrefabsFactory* factory,
                           WorldEntity* world, std::vector<engine::Vec3Int>& blockPositions);

    void SetParams(float lifetime, float waveCooldown, float range, float damage);

    float LastWaveSpawnTime() const { return m_LastWaveSpawnTime; }
    int WavesStarted() const { return m_WavesStarted; }
    int WavesStruck() const { return m_WavesStruck; }
    SeismicGenerator* View() const;

    float WaveCooldown = 0.0f, Range = 0.0f, Damage = 0.0f;

protected:
    void SwitchView(bool on) override;
    void ShowRuinFx() override;
    void OnLifetimeStep(std::stop_token token) override;

private:
    engine::async::Task<void> Wave(engine::Ref<SeismicGenerator> view, std::stop_token token);

    const SeismicGeneratorDescription& m_Description;
    InjectedCreatingPrefabsFactory* m_Factory;
    WorldEntity* m_World;
    std::vector<engine::Vec3Int>& m_BlockPositions;
    engine::Ref<engine::ParticleSystem> m_Particle;
    engine::async::Task<void> m_Wave;
    float m_LastWaveSpawnTime = 0.0f;
    int m_WavesStarted = 0;
    int m_WavesStruck = 0;
};

} // namespace durnhold
