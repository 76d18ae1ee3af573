#pragma once
// The bomber: a ballistic throw of its attack tree every cooldown while the shot is held. Its aim dots show
// once a talent with its trajectory parameter is taken, and from then on whenever it is shown.
#include "engine/core/Object.h"
#include "game/core/data/Tag.h"
#include "game/spider/turrets/ITurret.h"

namespace durnhold {

class BalisticTrajectoryPainter;
class BomberDescription;

class TurretBomber final : public ITurret {
public:
    DURN_DESCRIBABLE(TurretBomber)
    static constexpr float GravityPower = 1.0f;

    std::string TrajectoryPainter; // child path of the painter; empty: this object
    TalentParameterTag* RotateSpeedParam = nullptr;
    TalentParameterTag* TrajectoryParam = nullptr;
    bool ShowAim = false;

    template <class V>
    void Describe(V& v)
    {
        ITurret::Describe(v);
        v("TrajectoryPainter", TrajectoryPainter);
        v("RotateSpeedParam", RotateSpeedParam);
        v("TrajectoryParam", TrajectoryParam);
    }

    void Init(TurretDescription& description) override;
    float MovingSpeed() const override;
    void UpdatePosition(float angle) override;
    void UpdatePosition(int direction) override;
    BalisticTrajectoryPainter* Painter() const;

protected:
    void TickInternal() override;
    void OnParametersChanged() override;
    void OnTurretShow() override;
    void OnTurretHide() override;

private:
    void Repaint();
};

} // namespace durnhold
