#pragma once
// The stakes thrower: holding the shot charges it as the railgun does, and its aim dots always follow the
// charge: the fuller it is, the straighter the throw. A release after a press throws once the cooldown
// allows (a quick tap too) and leaves the dots where it was aimed for a moment; the loaded look comes back
// with the cooldown.
#include <string>

#include "engine/render/Sprite.h" // complete: the field list resolves references by type
#include "game/core/data/Tag.h"
#include "game/spider/turrets/ITurret.h"

namespace durnhold {

class BalisticTrajectoryPainter;
class StakesThrowerDescription;

class TurretStakesThrower final : public ITurret {
public:
    DURN_DESCRIBABLE(TurretStakesThrower)

    std::string TrajectoryPainter; // child path of the painter; empty: this object
    std::string View;              // child path of the sprite renderer; empty: this object
    engine::Sprite* Loaded = nullptr;
    engine::Sprite* Unloaded = nullptr;
    TalentParameterTag* DamageStackParam = nullptr; // read by nothing
    TalentParameterTag* MaxPowerParam = nullptr;
    TalentParameterTag* ChargingSpeedParam = nullptr;
    TalentParameterTag* TrajectoryParam = nullptr; // read by nothing
    float ChargePower = 0.0f;
    float MaxPower = 0.0f;
    float ChargeTime = 0.0f;
    bool IsReloadInternal = false;

    template <class V>
    void Describe(V& v)
    {
        ITurret::Describe(v);
        v("TrajectoryPainter", TrajectoryPainter);
        v("View", View);
        v("Loaded", Loaded);
        v("Unloaded", Unloaded);
        v("DamageStackParam", DamageStackParam);
        v("MaxPowerParam", MaxPowerParam);
        v("ChargingSpeedParam", ChargingSpeedParam);
        v("TrajectoryParam", TrajectoryParam);
    }

    void Init(TurretDescription& description) override;
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override;
    void UpdatePosition(float angle) override;
    void UpdatePosition(int direction) override;
    void ShootFinish() override;
    void CleanUp() override;
    // 1 - charge, within 0..1.
    float GravityPower() const;
    BalisticTrajectoryPainter* Painter() const;

protected:
    void TickInternal() override;
    void OnParametersChanged() override;
    void OnTurretShow() override;
    void OnTurretHide() override;

private:
    void Repaint();
    void ShowSprite(engine::Sprite* sprite);

    const StakesThrowerDescription* m_Typed = nullptr;
};

} // namespace durnhold
