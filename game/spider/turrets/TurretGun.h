#pragma once
// The gun: a shot of its attack tree every cooldown while the shot is held; talents shorten the cooldown
// and speed up its turning.
#include "game/core/data/Tag.h"
#include "game/spider/turrets/ITurret.h"

namespace durnhold {

class TurretGun final : public ITurret {
public:
    DURN_DESCRIBABLE(TurretGun)

    TalentParameterTag* CooldownParam = nullptr;
    TalentParameterTag* MovingSpeedParam = nullptr;
    float Cooldown = 0.0f; // s of game time

    template <class V>
    void Describe(V& v)
    {
        ITurret::Describe(v);
        v("CooldownParam", CooldownParam);
        v("MovingSpeedParam", MovingSpeedParam);
    }

    void Init(TurretDescription& description) override;
    float MovingSpeed() const override;

protected:
    void TickInternal() override;
    void OnParametersChanged() override;
    float CurrentCooldown() const override { return Cooldown; }
};

} // namespace durnhold
