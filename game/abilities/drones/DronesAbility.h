#pragma once
// The drones at run time: once their relic is unlocked one drone patrols the Spider and shoots; every talent
// carrying the drone-quantity parameter adds one more on the next path. The drones' projectiles take their
// talent values from this container.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/hero/IDependenceOnBossTargets.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
#include "game/spider/attacks/IParamsProvider.h"
// complete: the container resolves the injected services by type
#include "game/abilities/drones/DroneEntity.h"
#include "game/abilities/drones/DronesDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class DronesWaypoints;
class SpiderEntity;

class DronesAbility final : public TalentContainer,
                            public IPlayerAbility,
                            public IDependenceOnSpider,
                            public IDependenceOnEnemyRoster,
                            public IDependenceOnBossTargets,
                            public IParamsProvider,
                            public engine::di::ITickable,
                            public engine::di::IDisposable {
public:
    // The description is the first drones description among the hero's ability descriptions; without one the
    // drones stay off (with one line saying so).
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    void SetDescription(DronesDescription& description);
    void SetSpider(SpiderEntity* spider) override;
    void SetEnemyRoster(IEnemyRoster* roster) override;
    void SetBossTargets(IBossTargets* boss) override;

    void Unlock();
    void SpawnDrone();
    void FrameTick() override { Tick(); }
    void Tick();

    const std::vector<std::unique_ptr<DroneEntity>>& Drones() const { return m_Drones; }
    int BulletsInRow() const { return m_BulletsInRow; }
    float AttackCooldown() const { return m_AttackCooldown; }
    DronesWaypoints* Waypoints() const;

    // IParamsProvider
    float AccumulateParameter(const TalentParameterTag* tag) const override { return TalentContainer::AccumulateParameter(tag); }
    float ApplyParameter(const TalentParameterTag* tag, float value) const override { return TalentContainer::ApplyParameter(tag, value); }
    bool HasParameter(const TalentParameterTag* tag) const override { return TalentContainer::HasParameter(tag); }
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override;

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    void Dispose() override;

private:
    void OnParametersChanged() override;
    void ApplyParams(DroneEntity& drone) const;

    DronesDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IEnemyRoster* m_Foe = nullptr;
    IBossTargets* m_Boss = nullptr;
    std::vector<std::unique_ptr<DroneEntity>> m_Drones;
    int m_BulletsInRow = 3;
    float m_AttackCooldown = 3.0f;
    bool m_IsLocked = false;
    bool m_IsUnlocked = false;
    engine::ScopedConnection m_UnlockConnection;
};

} // namespace durnhold
