#pragma once
// The hero's replicators: the three kinds (combine, repair, turret), which relics unlock during a run, the
// construction window that the construction input opens while the Spider stands docked at the current cave
// entrance, and the building itself: the wallet pays the kind's next cost and the replicator stands just
// outside the entrance, one per entrance.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/replicators/CombineReplicatorEntity.h"
#include "game/abilities/replicators/RepairReplicatorEntity.h"
#include "game/abilities/replicators/TurretReplicatorEntity.h"
#include "game/hero/IDependenceOnBossTargets.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/porting/mobile/IReplicatorsTouchState.h"
// complete: the container resolves the injected services by type
#include "game/abilities/replicators/ReplicatorAbilityDescription.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/interfaces/IConstructionInput.h"

namespace durnhold {

class ReplicatorDescription;
class SpiderEntity;
class WorldEntity;

class ReplicatorsAbility final : public engine::Object,
                                 public IPlayerAbility,
                                 public IDependenceOnSpider,
                                 public IDependenceOnWorld,
                                 public IDependenceOnEnemyRoster,
                                 public IDependenceOnBossTargets,
                                 public IReplicatorsTouchState,
                                 public engine::di::ITickable,
                                 public engine::di::IDisposable {
public:
    static constexpr float BuildOffsetX = -0.5f; // world units from the entrance, out in front of the wall
    static constexpr const char* CantBuildOneMore = "Cant build one more ";

    ReplicatorsAbility();
    ~ReplicatorsAbility() override;

    void Inject(InjectedCreatingPrefabsFactory& factory, PlayerWalletEntity& wallet, ReplicatorAbilityDescription* description,
                IConstructionInput* input);

    void SetSpider(SpiderEntity* spider) override;
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void SetEnemyRoster(IEnemyRoster* roster) override { m_Turret.SetEnemyRoster(roster); }
    void SetBossTargets(IBossTargets* boss) override { m_Turret.SetBossTargets(boss); }

    // Every available kind's tick, in the order they became available.
    void FrameTick() override;
    void Dispose() override;

    // The Spider stands docked at the current entrance, no replicator stands there yet, and a kind is
    // available.
    bool CanBuild() const override;
    bool IsWindowOpened() const override { return m_IsWindowOpened; }
    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

    void ShowBuildUI();
    void HideBuildUI();
    // Builds the available kind with this description at the current entrance, when it may, and closes the
    // window; a kind at its limit is refused with the window left open.
    void BuildReplicator(const ReplicatorDescription* description);
    // Takes the kind's next cost from the wallet: the whole part of count x the kind's cost modifier per
    // entry; a resource the wallet lacks counts as 0 and may go below it.
    void SpendResources(const ReplicatorEntity& kind);

    const std::vector<ReplicatorEntity*>& AvailibleReplicators() const { return m_AvailibleReplicators; }
    const std::array<ReplicatorEntity*, 3>& Replicators() const { return m_Replicators; }
    const std::vector<engine::Vec2>& ReplicatorPositions() const { return m_ReplicatorPositions; }
    CombineReplicatorEntity& Combine() { return m_Combine; }
    RepairReplicatorEntity& Repair() { return m_Repair; }
    TurretReplicatorEntity& Turret() { return m_Turret; }

private:
    void TryUnlockReplicator();
    void OnCloseWindow(const std::string& id);
    void Build(ReplicatorEntity& kind);
    const std::string* WindowId() const;

    CombineReplicatorEntity m_Combine;
    RepairReplicatorEntity m_Repair;
    TurretReplicatorEntity m_Turret;
    std::array<ReplicatorEntity*, 3> m_Replicators{&m_Combine, &m_Repair, &m_Turret};
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    PlayerWalletEntity* m_Wallet = nullptr;
    ReplicatorAbilityDescription* m_Description = nullptr;
    SpiderEntity* m_Spider = nullptr;
    WorldEntity* m_World = nullptr;
    std::vector<engine::Vec2> m_ReplicatorPositions;
    std::vector<ReplicatorEntity*> m_AvailibleReplicators;
    bool m_IsWindowOpened = false;
    bool m_IsLocked = false;
    engine::ScopedConnection m_Build, m_BuildClose, m_WindowClosed;
    std::vector<engine::ScopedConnection> m_Unlocks;
};

} // namespace durnhold
