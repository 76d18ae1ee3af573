#pragma once
// The grenade launcher: a salvo of ProjectileInRow ballistic shots every cooldown while the shot is held,
// the shots spaced in real time (so a salvo goes on while the game is paused). It refuses a button switch
// while a salvo runs; hiding it ends the salvo at its next wait. Aim dots as the bomber's.
#include <string>

#include "engine/async/Task.h"
#include "game/core/data/Tag.h"
#include "game/spider/turrets/ITurret.h"

namespace durnhold {

class BalisticTrajectoryPainter;

class TurretClusterGrenadeLauncher final : public ITurret {
public:
    DURN_DESCRIBABLE(TurretClusterGrenadeLauncher)
    static constexpr float GravityPower = 1.0f;

    std::string TrajectoryPainter; // child path of the painter; empty: this object
    TalentParameterTag* RotateSpeedParam = nullptr;
    TalentParameterTag* CooldownParam = nullptr;
    TalentParameterTag* QuantityParam = nullptr;
    TalentParameterTag* TrajectoryParam = nullptr;
    float Cooldown = 0.0f;          // s of game time
    float ProjectileInRow = 0.0f;   // shots per salvo, compared as a float
    int ProjectileInRowDelay = 0;   // ms of real time between shots
    bool ShowAim = false;
    bool IsAttackStarted = false;

    template <class V>
    void Describe(V& v)
    {
        ITurret::Describe(v);
        v("TrajectoryPainter", TrajectoryPainter);
        v("RotateSpeedParam", RotateSpeedParam);
        v("CooldownParam", CooldownParam);
        v("QuantityParam", QuantityParam);
        v("TrajectoryParam", TrajectoryParam);
    }

    void Init(TurretDescription& description) override;
    float MovingSpeed() const override;
    bool CanSwitch() const override { return !IsAttackStarted; }
    void UpdatePosition(float angle) override;
    void UpdatePosition(int direction) override;
    BalisticTrajectoryPainter* Painter() const;

protected:
    void TickInternal() override;
    void OnParametersChanged() override;
    void OnTurretShow() override;
    void OnTurretHide() override;
    float CurrentCooldown() const override { return Cooldown; }

private:
    void Repaint();
    engine::async::Task<void> Salvo();

    engine::async::Task<void> m_Salvo;
    int m_DescriptionInRow = 0;
};

} // namespace durnhold
