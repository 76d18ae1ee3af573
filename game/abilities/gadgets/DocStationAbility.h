#pragma once
// The dock station at run time: once a relic unlocks it, its hatch on the Spider holds one station at a time,
// the next one Cooldown after the last left the hatch. Stations serving the hero give the speed and drill
// bonus once, however many serve. A tier change ruins the stations standing in the wall; a completed
// undocking removes those lying inside the Spider and refills an empty hatch at once.
#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/hoover/ICarriedItemsContainer.h"
#include "game/hero/IDependenceOnAnotherAbility.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
// complete: the container resolves the injected services by type
#include "game/abilities/gadgets/DocStationDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace durnhold {

class DocStationEntity;
class IUnitEntity;
class PlayerEntity;
class SpiderEntity;
class TierEntity;
class UnitDrillingEntity;
class WorldEntity;

class DocStationAbility final : public TalentContainer,
                                public IPlayerAbility,
                                public IDependenceOnSpider,
                                public IDependenceOnPlayer,
                                public IDependenceOnAnotherAbility,
                                public IDependenceOnWorld,
                                public ICarriedItemsContainer,
                                public engine::di::ITickable,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
public:
    static constexpr const char* Open = "Open"; // the hatch's animator bool

    DocStationAbility();
    ~DocStationAbility() override;

    // The description is the first dock station among the hero's ability descriptions; without one it stays off.
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    void SetDescription(DocStationDescription& description);
    void SetSpider(SpiderEntity* spider) override;
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void InjectHero(PlayerEntity& player, IUnitEntity* hero) override;
    void SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) override;
    void Initialize() override;
    void Unlock();
    void FrameTick() override;
    void Spawn();
    void Respawn();
    void OnChangeTier();
    void Dispose() override;

    const std::vector<ICarriedItem*>& CarriedItems() const override { return m_CarriedItems; }
    std::vector<DocStationEntity*> DocStations() const;
    engine::SceneObject* SpawnPoint() const;
    engine::Animator* Spawner() const;
    bool DocStationIntoSpawner() const { return m_DocStationIntoSpawner; }
    double NextSpawnTime() const { return m_NextSpawnTime; }
    int BuffStack() const { return m_BuffStack; }
    float DocStationSpeed() const { return m_DocStationSpeed; }
    int DocStationDamage() const { return m_DocStationDamage; }
    float DocStationRange() const { return m_DocStationRange; }
    float DocStationLifetime() const { return m_DocStationLifetime; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

    // Recomputes the talent-adjusted numbers; public so the talent window's purchase and tests reach it.
    void OnParametersChanged() override;
    // For talents granted outside the tree (and tests): appends a parameter entry, then recomputes.
    void AddParameter(TalentParameterTag* tag, float value);

private:
    struct Live {
        std::unique_ptr<DocStationEntity> Station;
        engine::ScopedConnection Ruin, Take, Buff;
    };

    void OnTake(DocStationEntity& station);
    void OnRuin(DocStationEntity& station);
    void OnBuff(bool state);
    // Out of both lists; its object is kept until the next tick, since it may still be in its own call.
    void Remove(DocStationEntity& station);
    void Clear();
    UnitDrillingEntity* Drilling() const;

    DocStationDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr;
    WorldEntity* m_World = nullptr;
    PlayerEntity* m_Player = nullptr;
    engine::Ref<IUnitEntity> m_Hero;
    std::function<IPlayerAbility*(std::type_index)> m_Lookup;
    engine::Ref<engine::Object> m_Spawner; // the hatch's animator
    std::vector<Live> m_DocStations;
    std::vector<ICarriedItem*> m_CarriedItems;
    std::vector<std::unique_ptr<DocStationEntity>> m_Spent;
    bool m_DocStationIntoSpawner = false;
    double m_NextSpawnTime = 0.0; // s of scaled time since the scene loaded
    float m_Cooldown = 0.0f;
    float m_DocStationRange = 0.0f;
    float m_DocStationLifetime = 0.0f;
    float m_DocStationSpeed = 0.0f;
    int m_DocStationDamage = 0;
    int m_BuffStack = 0;
    float m_LastSpeed = 0.0f;
    int m_LastDamage = 0;
    bool m_IsLocked = false;
    engine::ScopedConnection m_UnlockConnection, m_Undocking, m_TierChange;
};

} // namespace durnhold
