/*
 * Each attack starts a coroutine that fires its shots and waits between them by itself, outside
 * Tick. IsAttackStarted links it to the rest: the salvo sets it, CanSwitch reads it, and hiding
 * the turret clears it, which the salvo notices after its current wait. The cooldown and shot
 * count in use are copies of the description's values, worked out again whenever parameters
 * change.
 */
#include "game/spider/turrets/TurretClusterGrenadeLauncher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/spider/attacks/actions/AttackLaunch.h"
#include "game/spider/turrets/BalisticTrajectoryPainter.h"
#include "game/spider/turrets/ClusterGrenadeLauncherDescription.h"

namespace durnhold {

BalisticTrajectoryPainter* TurretClusterGrenadeLauncher::Painter() const
{
    engine::SceneObject* at = TrajectoryPainter.empty() ? &Owner() : Owner().FindChild(TrajectoryPainter);
    return at ? at->GetComponent<BalisticTrajectoryPainter>() : nullptr;
}

void TurretClusterGrenadeLauncher::Init(TurretDescription& description)
{
    static ClusterGrenadeLauncherDescription defaults;
    const auto* typed = dynamic_cast<ClusterGrenadeLauncherDescription*>(&description);
    if (!typed) {
        Log::e(description.AssetPath() + ": a grenade launcher needs a ClusterGrenadeLauncherDescription; its salvo takes the defaults");
        typed = &defaults;
    }
    // The painter has to be ready before ITurret::Init, whose virtual UpdatePosition call can
    // already repaint.
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->Init(*this, typed->DotsCount, typed->DotsInterval, typed->PaintOffset);
    Cooldown = description.AttackCooldown;
    m_DescriptionInRow = typed->ProjectileInRow;
    ProjectileInRow = static_cast<float>(typed->ProjectileInRow);
    // Held in whole milliseconds: 0.15 s becomes 150, which Salvo turns back into seconds.
    ProjectileInRowDelay = AttackLaunch::Truncated(typed->ProjectileInRowDelay * 1000.0f);
    ITurret::Init(description);
}

float TurretClusterGrenadeLauncher::MovingSpeed() const { return ApplyParameter(RotateSpeedParam, ITurret::MovingSpeed()); }

void TurretClusterGrenadeLauncher::UpdatePosition(float angle)
{
    ITurret::UpdatePosition(angle);
    Repaint();
}

void TurretClusterGrenadeLauncher::UpdatePosition(int direction)
{
    ITurret::UpdatePosition(direction);
    Repaint();
}

void TurretClusterGrenadeLauncher::Repaint()
{
    if (ShowAim)
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Repaint(AttackDirection(), GravityPower);
}

void TurretClusterGrenadeLauncher::TickInternal()
{
    if (!IsAttacking || !CanAttack())
        return;
    // A salvo still running (a cooldown shorter than its spacing) goes on beside the new one.
    if (m_Salvo.IsValid() && !m_Salvo.IsCompleted())
        std::move(m_Salvo).Forget();
    m_Salvo = Salvo();
    Repaint();
}

engine::async::Task<void> TurretClusterGrenadeLauncher::Salvo()
{
    IsAttackStarted = true;
    const float param[] = {GravityPower};
    // The count is read again before each shot, so a talent taken during a salvo can lengthen it.
    // A fraction adds a shot: 3.5 lets i run from 0 to 3, four shots. MaxProjectiles caps the
    // number.
    for (int i = 0; static_cast<float>(i) < ProjectileInRow && i < AttackLaunch::MaxProjectiles; ++i) {
        RunAttack(param);
        // Stored at every shot, so the cooldown counts from the last one and not from the salvo's
        // start.
        LastAttackTime = engine::Time::TimeSinceLevelLoad();
        FireShowing();
        auto delay = engine::async::Delay(ProjectileInRowDelay / 1000.0);
        co_await delay;
        if (!IsAttackStarted)
            co_return;
    }
    // The last shot is followed by a wait as well, so three shots 150 ms apart block a switch for
    // about 450 ms.
    IsAttackStarted = false;
}

void TurretClusterGrenadeLauncher::OnParametersChanged()
{
    if (!ShowAim && HasParameter(TrajectoryParam)) {
        ShowAim = true;
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Show();
        Repaint();
    }
    if (Description())
        Cooldown = ApplyParameter(CooldownParam, Description()->AttackCooldown);
    // Starts from the description's count, since the sum covers all entries so far: 3 with two
    // entries of 1 gives 5, where adding to the current 4 would count the first entry twice.
    ProjectileInRow = static_cast<float>(m_DescriptionInRow) + AccumulateParameter(QuantityParam);
}

void TurretClusterGrenadeLauncher::OnTurretShow()
{
    if (ShowAim)
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Show();
}

void TurretClusterGrenadeLauncher::OnTurretHide()
{
    IsAttackStarted = false;
    if (ShowAim)
        if (BalisticTrajectoryPainter* painter = Painter())
            painter->Hide();
}

} // namespace durnhold
