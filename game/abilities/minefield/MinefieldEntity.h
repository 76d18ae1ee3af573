#pragma once
// The minefield at run time: once active, every night wave's start throws its mines one after another onto
// the wall face above and below the Spider, and the wave's end sets off the ones left, silently. A mine
// touched by a live unit blasts the strip of air in front of it, damaging each enemy collider there once.
//
// Lifetimes: the mines are held weakly; the throwing sequences are tasks bound to this object and to its
// release, which cancels all of them.
#include <array>
#include <stop_token>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
// complete: the container resolves the injected services by type
#include "engine/physics/PhysicsWorld.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace engine {
class Collider;
}

namespace durnhold {

class Mine;
class SpiderEntity;

class MinefieldEntity final : public TalentContainer,
                              public IPlayerAbility,
                              public IDependenceOnSpider,
                              public IDependenceOnEnemyRoster,
                              public IHealthTransmitter,
                              public engine::di::IDisposable,
                              public engine::Object {
public:
    static constexpr int SearchMinePositionCicleCount = 16; // tries to find a free landing height
    static constexpr float MineDeployPositionX = -0.45f;    // just in front of the wall face at x = 0
    static constexpr std::size_t HitBufferSize = 16;         // colliders one blast damages at most

    ~MinefieldEntity() override;

    // The description is the first minefield among the hero's ability descriptions; without one the
    // minefield stays off (with one line saying so).
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory,
                engine::PhysicsWorld& physics);
    void SetDescription(MinefieldDescription& description);
    void SetEnemyRoster(IEnemyRoster* roster) override;
    void SetSpider(SpiderEntity* spider) override;

    void Unlock();
    // Registers with the talents and listens to the waves; a second activation changes nothing.
    void Activate();
    void CheckWave(bool isSpawned);
    void SpawnMines();
    void DetonateMines();
    engine::Vec2 GetNextMinePosition() const;
    void OnMineDetonated(Mine& mine);
    void OverlapExplosion(Mine& mine);

    bool IsInited() const { return m_IsInited; }
    const std::vector<engine::Ref<Mine>>& Mines() const { return m_Mines; }
    float ExplosionDistance() const { return m_ExplosionDistance; }
    float ExplosionDamage() const { return m_ExplosionDamage; }
    float MineSpawnCount() const { return m_MineSpawnCount; }

    // IHealthTransmitter
    std::string_view Name() const override { return "Minefield"; }
    TeamTag* Team() const override { return nullptr; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    void Dispose() override;

private:
    void OnParametersChanged() override;
    static engine::async::Task<void> ThrowSequence(MinefieldEntity& self, std::stop_token token, float count);
    void ThrowOne();

    MinefieldDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    engine::PhysicsWorld* m_Physics = nullptr;
    IEnemyRoster* m_Foe = nullptr;
    SpiderEntity* m_Spider = nullptr;
    std::vector<engine::Ref<Mine>> m_Mines;
    std::array<engine::Collider*, HitBufferSize> m_HitEnemyColliders{};
    bool m_IsInited = false;
    bool m_IsLocked = false;
    std::stop_source m_Release; // every throwing sequence runs under it; the release stops them all
    float m_ExplosionDistance = 3.0f;
    float m_ExplosionDamage = 10.0f;
    float m_MineSpawnCount = 5.0f;
    engine::ScopedConnection m_UnlockConnection;
    engine::ScopedConnection m_WaveConnection;
};

} // namespace durnhold
