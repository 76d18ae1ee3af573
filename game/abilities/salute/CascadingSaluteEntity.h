#pragma once
// The cascading salute at run time: once its relic is unlocked it watches the hull's changes and fires the
// salvo on a downward crossing of the threshold, at most once per cooldown. The killing blow raises no change,
// so it fires nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
// complete: the container resolves the injected services by type
#include "game/abilities/salute/CascadingSaluteDescription.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class HealthChangeContext;
class SpiderEntity;

class CascadingSaluteEntity final : public TalentContainer,
                                    public IPlayerAbility,
                                    public IDependenceOnSpider,
                                    public IParamsProvider,
                                    public IAttackProvider,
                                    public engine::di::IDisposable {
public:
    // The description is the first salute among the hero's ability descriptions; without one the salute stays
    // off (with one line saying so).
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector);
    void SetDescription(CascadingSaluteDescription& description);
    void SetSpider(SpiderEntity* spider) override;
    void Unlock();

    bool IsUnlockedHere() const { return m_IsWatching; }
    bool CanTrigger() const;
    double LastTimeTrigger() const { return m_LastTimeTrigger; }

    // IAttackProvider: the salvo leaves toward the open air left of the wall.
    engine::Vec2 AttackPoint() const override;
    engine::Vec2 AttackDirection() const override { return {-1.0f, 0.0f}; }
    // IParamsProvider
    float AccumulateParameter(const TalentParameterTag* tag) const override { return TalentContainer::AccumulateParameter(tag); }
    float ApplyParameter(const TalentParameterTag* tag, float value) const override { return TalentContainer::ApplyParameter(tag, value); }
    bool HasParameter(const TalentParameterTag* tag) const override { return TalentContainer::HasParameter(tag); }
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override;

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    void Dispose() override;

private:
    void OnParametersChanged() override {}
    void HeroHealthChanged(const HealthChangeContext& context);
    void TryLaunch();
    void WatchHull();

    CascadingSaluteDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    SpiderEntity* m_Spider = nullptr;
    double m_LastTimeTrigger = 0.0;
    bool m_IsLocked = false;
    bool m_IsWatching = false;
    engine::ScopedConnection m_UnlockConnection;
    engine::ScopedConnection m_HullConnection;
};

} // namespace durnhold
