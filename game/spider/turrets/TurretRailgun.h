#pragma once
// The railgun: holding the shot charges it from the bottom of its range toward MaxPower in game time (the
// animator's number follows the charge), releasing fires its attack tree with the charge and its maximum.
// Switching turret control off with a charge prepared fires it. Its damage is taken by the charge.
#include <string>

#include "game/core/data/Tag.h"
#include "game/spider/turrets/ITurret.h"

namespace durnhold {

class RailgunDescription;

class TurretRailgun final : public ITurret {
public:
    DURN_DESCRIBABLE(TurretRailgun)
    static constexpr const char* RailgunChargingKey = "OnChargeStart";

    std::string ChargingKey = "Charge"; // the animator number fed with the charge
    TalentParameterTag* ChargingSpeedParam = nullptr;
    TalentParameterTag* MaxPowerParam = nullptr;
    float ChargePower = 0.0f;
    float MaxPower = 0.0f;
    float ChargeTime = 0.0f; // s of game time per unit; at or below 0 a charge is full at once
    bool IsPrepareStarted = false;

    template <class V>
    void Describe(V& v)
    {
        ITurret::Describe(v);
        v("ChargingKey", ChargingKey);
        v("ChargingSpeedParam", ChargingSpeedParam);
        v("MaxPowerParam", MaxPowerParam);
    }

    void Init(TurretDescription& description) override;
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override;
    void ShootStart() override;
    void ShootFinish() override;
    void CleanUp() override;
    void ForceCleanUp() override { ShootFinish(); }
    const RailgunDescription& TypedDescription() const { return *m_Typed; }

protected:
    void TickInternal() override;
    void OnParametersChanged() override;

private:
    void StartPrediction();

    const RailgunDescription* m_Typed = nullptr;
};

} // namespace durnhold
