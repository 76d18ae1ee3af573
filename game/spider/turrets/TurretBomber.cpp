/*
 * Fires the attack tree once per cooldown while IsAttacking is set, and redraws the aim dots after
 * each move and each shot. ShowAim gates all the painting: the first parameter change that brings
 * TrajectoryParam sets it, and nothing here sets it back.
 */
#include "game/spider/turrets/TurretBomber.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/spider/turrets/BalisticTrajectoryPainter.h"
#include "game/spider/turrets/BomberDescription.h"

namespace durnhold {

BalisticTrajectoryPainter* TurretBomber::Painter() const
{
    // Looked up anew on each call; null when the child or its painter is missing, which the
    // callers test for.
    engine::SceneObject* at = TrajectoryPainter.empty() ? &Owner() : Owner().FindChild(TrajectoryPainter);
    return at ? at->GetComponent<BalisticTrajectoryPainter>() : nullptr;
}

void TurretBomber::Init(TurretDescription& description)
{
    static BomberDescription defaults;
    const auto* typed = dynamic_cast<BomberDescription*>(&description);
    if (!typed) {
        Log::e(description.AssetPath() + ": a bomber needs a BomberDescription; its dots take the defaults");
        typed = &defaults;
    }
    // Before ITurret::Init, because that calls the virtual UpdatePosition, which repaints through
    // this painter when ShowAim is set.
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->Init(*this, typed->DotsCount, typed->DotsInterval, typed->PaintOffset);
    ITurret::Init(description);
}

float TurretBomber::MovingSpeed() const { return ApplyParameter(RotateSpeedParam, ITurret::MovingSpeed()); }

void TurretBomber::UpdatePosition(float angle)
{
    ITurret::UpdatePosition(angle);
    Repaint();
}

void TurretBomber::UpdatePosition(int direction)
{
    ITurret::UpdatePosition(direction);
    Repaint();
}

void TurretBomber::Repaint()
{
    if (ShowAim)
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Repaint(AttackDirection(), GravityPower);
}

void TurretBomber::TickInternal()
{
    if (!IsAttacking || !CanAttack())
        return;
    const float param[] = {GravityPower};
    RunAttack(param);
    // Restarts the cooldown; without it CanAttack would stay true and the bomber would fire on
    // every tick.
    LastAttackTime = engine::Time::TimeSinceLevelLoad();
    FireShowing();
    Repaint();
}

void TurretBomber::OnParametersChanged()
{
    // Acts on the first match only, so later talents do not show the dots again.
    if (!ShowAim && HasParameter(TrajectoryParam)) {
        ShowAim = true;
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Show();
        Repaint();
    }
}

void TurretBomber::OnTurretShow()
{
    if (ShowAim)
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Show();
}

void TurretBomber::OnTurretHide()
{
    if (ShowAim)
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Hide();
}

} // namespace durnhold
