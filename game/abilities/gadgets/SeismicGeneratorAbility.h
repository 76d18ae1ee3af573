#pragma once
// The seismic generator at run time: once a relic unlocks it, its hatch on the Spider holds one generator at a
// time, the next one Cooldown after the last was taken out. Talents reach the generators already in the wall.
// A tier change removes the loose generators outside the Spider; a completed undocking replaces those left
// inside it.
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
#include "game/abilities/gadgets/SeismicGeneratorDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace durnhold {

class SeismicGeneratorEntity;
class SpiderEntity;
class WorldEntity;

class SeismicGeneratorAbility final : public TalentContainer,
                                      public IPlayerAbility,
                                      public IDependenceOnSpider,
                                      public IDependenceOnWorld,
                                      public ICarriedItemsContainer,
                                      public engine::di::ITickable,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    static constexpr const char* Open = "Open"; // the hatch's animator bool

    SeismicGeneratorAbility();
    ~SeismicGeneratorAbility() override;

    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    void SetDescription(SeismicGeneratorDescription& description);
    void SetSpider(SpiderEntity* spider) override;
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void Initialize() override;
    void Unlock();
    void FrameTick() override;
    void Spawn();
    void Respawn();
    void OnChangeTier();
    void Dispose() override;
    void OnParametersChanged() override;

    const std::vector<ICarriedItem*>& CarriedItems() const override { return m_CarriedItems; }
    std::vector<SeismicGeneratorEntity*> SeismicGenerators() const;
    engine::Animator* Spawner() const;
    bool SeismicGeneratorIntoSpawner() const { return m_IntoSpawner; }
    // The cells the last wave struck.
    const std::vector<engine::Vec3Int>& LastBlockPositions() const { return m_BlockPositions; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

private:
    struct Live {
        std::unique_ptr<SeismicGeneratorEntity> Generator;
        engine::ScopedConnection Ruin, Take;
    };

    void OnTake(SeismicGeneratorEntity& generator);
    void Remove(SeismicGeneratorEntity& generator);
    void Clear();
    engine::SceneObject* SpawnPoint() const;

    SeismicGeneratorDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr;
    WorldEntity* m_World = nullptr;
    engine::Ref<engine::Object> m_Spawner; // the hatch's animator
    std::vector<Live> m_SeismicGenerators;
    std::vector<ICarriedItem*> m_CarriedItems;
    std::vector<std::unique_ptr<SeismicGeneratorEntity>> m_Spent;
    std::vector<engine::Vec3Int> m_BlockPositions;
    bool m_IntoSpawner = false;
    double m_NextSpawnTime = 0.0; // s of scaled time since the scene loaded
    float m_Cooldown = 0.0f, m_Range = 0.0f, m_Lifetime = 0.0f, m_Damage = 0.0f, m_WaveCooldown = 0.0f;
    bool m_IsLocked = false;
    engine::ScopedConnection m_UnlockConnection, m_Undocking, m_TierChange;
};

} // namespace durnhold
