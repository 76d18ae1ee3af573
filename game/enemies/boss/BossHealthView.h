#pragma once
// The boss body: it stands for the boss service as a health receiver and shows the pain points a phase asks
// for, which share the body's health among themselves. Its pain points are the PartHealthUnitViews on its
// children, in child order.
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "game/enemies/boss/BossDescription.h"
#include "game/units/health/IHealthView.h"

namespace durnhold {

class ITransform;
class PartHealthUnitView;

class BossHealthView final : public engine::Component, public engine::assets::Describable, public IHealthView {
public:
    DURN_DESCRIBABLE(BossHealthView)

    template <class V>
    void Describe(V&)
    {
    }

    void Init(std::function<IHealthReceiver*()> getHealthEntity) { GetHealthEntity = std::move(getHealthEntity); }
    // Shows the first PainPointsQuantity pain points (clamped to the body's count, with an error), hides the
    // rest and lets the shown ones share the body's health.
    void Revive(const BossDescription::BossPhase& phase);
    // Hides every pain point.
    void Immortal();
    // Plays every pain point's reset trigger.
    void Reset();

    IHealthReceiver* Receiver() const override { return GetHealthEntity ? GetHealthEntity() : nullptr; }
    std::span<PartHealthUnitView* const> PainPoints();
    // The shown pain points whose own health lives; valid until the next call.
    std::span<ITransform* const> DamagablePoints();
    // "<name>: <n> pain points".
    std::string ToString() const;

    std::function<IHealthReceiver*()> GetHealthEntity;

protected:
    void OnCreated() override;

private:
    std::vector<PartHealthUnitView*> m_PainPoints;
    std::vector<ITransform*> m_Damagable;
};

} // namespace durnhold
