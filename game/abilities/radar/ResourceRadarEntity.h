#pragma once
// The resource radar at run time: once its relic is unlocked, each tick in which its cooldown is over, the
// world has a current cave branch with a generated model and the hero stands in the wall (x above 1), it
// places a marker on every unbroken resource block of the branch closer than its range to the hero and on
// the block still hiding the branch's relic, then restarts its cooldown. Markers end after the talent-
// adjusted lifetime. A cooldown of 0 or less lets every such tick scan.
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/hero/IDependenceOnAnotherAbility.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
// complete: the container resolves the injected services by type
#include "game/abilities/radar/ResourceRadarDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class IUnitEntity;
class UnitDrillingEntity;
class WorldEntity;

class ResourceRadarEntity final : public TalentContainer,
                                  public IPlayerAbility,
                                  public IDependenceOnPlayer,
                                  public IDependenceOnWorld,
                                  public IDependenceOnAnotherAbility,
                                  public engine::di::ITickable,
                                  public engine::di::IDisposable {
public:
    static constexpr engine::Vec3 BlockCenterOffset{0.5f, 0.5f, 0.0f}; // from a cell's corner to its centre

    // The description is the first radar among the hero's ability descriptions; without one the radar stays
    // off (with one line saying so).
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                InjectedCreatingPrefabsFactory& factory);
    void SetDescription(ResourceRadarDescription& description);
    void InjectHero(PlayerEntity& player, IUnitEntity* hero) override { m_Hero = hero; }
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) override;

    void Unlock();
    void FrameTick() override { Tick(); }
    void Tick();
    bool CanTrigger() const;
    // Places the markers of one scan and restarts the cooldown; answers how many were placed.
    int ShowWaves();
    void Dispose() override;

    float Cooldown() const { return m_Cooldown; }
    float Range() const { return m_Range; }
    float Lifetime() const { return m_Lifetime; }
    double LastTimeUsed() const { return m_LastTimeUsed; }
    bool IsUnlockedHere() const { return m_IsUnlockedHere; }
    UnitDrillingEntity* Drilling() const { return m_Drilling; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

private:
    void OnParametersChanged() override;
    void HandOverSpaceLuck();
    void CreateWave(engine::Vec2 position);

    ResourceRadarDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    IUnitEntity* m_Hero = nullptr;
    WorldEntity* m_World = nullptr;
    UnitDrillingEntity* m_Drilling = nullptr;
    float m_PendingSpaceLuck = 0.0f; // talents bought before the drill was known
    float m_Cooldown = 10.0f;
    float m_Range = 5.0f;
    float m_Lifetime = 1.0f;
    double m_LastTimeUsed = 0.0;
    bool m_IsLocked = false;
    bool m_IsUnlockedHere = false;
    engine::ScopedConnection m_UnlockConnection;
};

} // namespace durnhold
