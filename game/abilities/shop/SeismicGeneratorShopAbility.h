#pragma once
// The shop's seismic generator, powered by a relic-shop tier and needing no input: while the Spider stands
// still it sends a wave out once per cooldown, and when the wave has run its course every breakable block of
// the current cave branch within the tier's radius takes the tier's damage; the loot of broken blocks falls
// loose. Activating it from the bar does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/shop/SeismicGeneratorShopAbilityDescription.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/IShopAbility.h"

namespace engine {
class ParticleSystem;
}

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class SpiderEntity;
class WorldEntity;

class SeismicGeneratorShopAbility final : public IPlayerAbility,
                                          public IShopAbility,
                                          public IDependenceOnSpider,
                                          public IDependenceOnWorld,
                                          public engine::di::ITickable,
                                          public engine::di::IDisposable {
public:
    ~SeismicGeneratorShopAbility() override;

    void Inject(SeismicGeneratorShopAbilityDescription& description, InjectedCreatingPrefabsFactory& factory);

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    const std::string& Id() const override;
    float Activate() override { return 0.0f; }
    void Init(std::function<void(bool)>) override {}
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }
    void SetWorld(WorldEntity* world) override { m_World = world; }
    // While the machine stands (waiting, docked, waiting with the hero inside) and the ability is not locked,
    // tries to start a wave.
    void FrameTick() override;
    // The end of the run ends a running wave; nothing breaks after it.
    void Dispose() override;

    // Starts a wave when a tier is bought, none is running and the cooldown since the last start has passed.
    void OnDockingCompleted();
    bool IsWaving() const { return m_IsWaving; }
    // The cells the last wave damaged.
    const std::vector<engine::Vec3Int>& LastBlockPositions() const { return m_BlockPositions; }

private:
    engine::async::Routine WaveRoutine();

    SeismicGeneratorShopAbilityDescription* m_Description = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr;
    WorldEntity* m_World = nullptr;
    engine::Ref<engine::ParticleSystem> m_Particle;
    engine::async::RoutineHandle m_Wave;
    std::vector<engine::Vec3Int> m_BlockPositions; // reused by every wave
    bool m_IsWaving = false;
    double m_LastUsedWaveTime = 0.0; // s of scaled time since the application started
    bool m_IsLocked = false;
};

} // namespace durnhold
