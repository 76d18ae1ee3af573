#pragma once
// The bomb at run time: once a relic unlocks it, a hatch on the Spider's bomb spawn point makes a bomb every
// cooldown while fewer than MaxCount live; the next bomb comes a full cooldown after an explosion. The vacuum
// pulls the bombs out. Each completed undocking replaces the bombs lying inside the Spider by one new bomb.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/hoover/ICarriedItemsContainer.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
// complete: the container resolves the injected services by type
#include "game/abilities/gadgets/BombDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace engine {
class Animator;
class Collider;
class SceneObject;
} // namespace engine

namespace durnhold {

class BombEntity;
class SpiderEntity;
class WorldEntity;

class BombAbility final : public TalentContainer,
                          public IPlayerAbility,
                          public IDependenceOnWorld,
                          public IDependenceOnSpider,
                          public ICarriedItemsContainer,
                          public engine::di::ITickable,
                          public engine::di::IDisposable {
public:
    static constexpr const char* Open = "Open";  // the hatch's animator bool
    static constexpr std::size_t BlastCapacity = 64; // colliders one blast moves at most

    BombAbility();
    ~BombAbility() override;

    // The description is the first bomb among the hero's ability descriptions; without one the bomb stays off.
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    void SetDescription(BombDescription& description);
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void SetSpider(SpiderEntity* spider) override;
    void Unlock();
    void FrameTick() override;
    void CreateBomb();
    void RespawnBomb();
    void Dispose() override;

    const std::vector<ICarriedItem*>& CarriedItems() const override { return m_CarriedItems; }
    std::vector<BombEntity*> Bombs() const;
    const std::vector<BombEntity*>& BombsInSpawner() const { return m_BombsInSpawner; }
    engine::Animator* View() const;
    double LastGenerateBombTime() const { return m_LastGenerateBombTime; }
    float Cooldown() const { return m_Cooldown; }
    float ExplosionRadius() const { return m_ExplosionRadius; }
    int ExplosionDamage() const { return m_ExplosionDamage; }
    // The cells the last explosion struck.
    const std::vector<engine::Vec3Int>& LastBlockPositions() const { return m_BlockPositions; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

private:
    struct Live {
        std::unique_ptr<BombEntity> Bomb;
        engine::ScopedConnection Explosion, Picked;
    };

    void OnParametersChanged() override;
    void OnBombExplosion(BombEntity& bomb);
    void OnBombPicked(BombEntity& bomb);
    // Out of every list; its object is kept until the next tick, since it may still be in its own call.
    void Remove(BombEntity& bomb);
    void Clear();
    engine::SceneObject* SpawnPoint() const;

    BombDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    WorldEntity* m_World = nullptr;
    SpiderEntity* m_Spider = nullptr;
    engine::Ref<engine::Object> m_View; // the hatch's animator
    double m_LastGenerateBombTime = 0.0; // s of scaled time since the application started
    float m_Cooldown = 0.0f;
    float m_ExplosionRadius = 0.0f;
    int m_ExplosionDamage = 0;
    std::vector<Live> m_Bombs;
    std::vector<BombEntity*> m_BombsInSpawner;
    std::vector<ICarriedItem*> m_CarriedItems;
    std::vector<std::unique_ptr<BombEntity>> m_Spent;
    std::array<engine::Collider*, BlastCapacity> m_Blast{};
    std::vector<engine::Vec3Int> m_BlockPositions;
    bool m_IsLocked = false;
    engine::ScopedConnection m_UnlockConnection, m_Undocking;
};

} // namespace durnhold
