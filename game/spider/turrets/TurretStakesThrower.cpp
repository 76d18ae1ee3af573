/*
 * Throws on release with a pull that grows while the shot is held. ChargePower drives both the
 * damage and, inverted, the gravity handed to the attack tree and to the trajectory painter, so
 * the drawn path and the throw use the same figure. Turning and charging both repaint the path.
 */
#include "game/spider/turrets/TurretStakesThrower.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/log/Log.h"
#include "game/spider/turrets/BalisticTrajectoryPainter.h"
#include "game/spider/turrets/StakesThrowerDescription.h"

namespace durnhold {
namespace {
const StakesThrowerDescription& Defaults()
{
    static StakesThrowerDescription defaults;
    return defaults;
}
} // namespace

BalisticTrajectoryPainter* TurretStakesThrower::Painter() const
{
    // An empty name means the turret's own object; the result is null when the child or the
    // component is missing, and callers check for it.
    engine::SceneObject* at = TrajectoryPainter.empty() ? &Owner() : Owner().FindChild(TrajectoryPainter);
    return at ? at->GetComponent<BalisticTrajectoryPainter>() : nullptr;
}

void TurretStakesThrower::Init(TurretDescription& description)
{
    m_Typed = dynamic_cast<StakesThrowerDescription*>(&description);
    if (!m_Typed) {
        Log::e(description.AssetPath() + ": a stakes thrower needs a StakesThrowerDescription; it takes the defaults");
        // With the fallback in place, the painter and the charge below can be set up from m_Typed
        // in either case.
        m_Typed = &Defaults();
    }
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->Init(*this, m_Typed->DotsCount, m_Typed->DotsInterval, m_Typed->PaintOffset);
    MaxPower = m_Typed->ChargePowerRange.y;
    ChargeTime = m_Typed->ChargeTime;
    ITurret::Init(description);
    CleanUp();
}

// A charge of 0.3 gives 0.7; a charge of 1 or more gives 0, a throw without gravity.
float TurretStakesThrower::GravityPower() const { return std::clamp(1.0f - ChargePower, 0.0f, 1.0f); }

float TurretStakesThrower::GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const
{
    // A talent can raise MaxPower above 1, but the damage stops at the top of its range.
    const float t = std::clamp(ChargePower, 0.0f, 1.0f);
    return ApplyParameter(tag, range.x + (range.y - range.x) * t);
}

void TurretStakesThrower::UpdatePosition(float angle)
{
    ITurret::UpdatePosition(angle);
    // The attack direction may change with the position, so the path is drawn after the move.
    Repaint();
}

void TurretStakesThrower::UpdatePosition(int direction)
{
    ITurret::UpdatePosition(direction);
    Repaint();
}

void TurretStakesThrower::Repaint()
{
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->Repaint(AttackDirection(), GravityPower());
}

void TurretStakesThrower::ShowSprite(engine::Sprite* sprite)
{
    engine::SceneObject* at = View.empty() ? &Owner() : Owner().FindChild(View);
    // A null sprite leaves the picture as it is.
    if (engine::SpriteRenderer* renderer = at ? at->GetComponent<engine::SpriteRenderer>() : nullptr; renderer && sprite)
        renderer->SetSprite(sprite);
}

void TurretStakesThrower::TickInternal()
{
    if (!CanAttack() || !m_Typed)
        return;
    // Set by the last throw; the first tick on which CanAttack is true again brings the loaded
    // picture back, whether or not the shot is held.
    if (IsReloadInternal) {
        IsReloadInternal = false;
        ShowSprite(Loaded);
    }
    if (IsAttacking) {
        const float charged = ChargeTime > 0.0f ? ChargePower + engine::Time::DeltaTime() / ChargeTime : MaxPower;
        // The bottom of the range is applied last, so it wins should MaxPower fall below it.
        ChargePower = std::max(m_Typed->ChargePowerRange.x, std::min(charged, MaxPower));
        Repaint();
    }
}

void TurretStakesThrower::ShootFinish()
{
    // A release with no press before it (a resting stick reports one every frame) throws nothing.
    const bool pressed = IsAttacking;
    IsAttacking = false;
    if (!pressed || !CanAttack())
        return;
    ShowSprite(Unloaded);
    IsReloadInternal = true;
    // Taken before CleanUp, which resets the charge this value comes from.
    const float param[] = {GravityPower()};
    RunAttack(param);
    LastAttackTime = engine::Time::TimeSinceLevelLoad();
    FireShowing();
    CleanUp();
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->UnpinForTime(m_Typed ? m_Typed->TracerUnpinTime : 0.0f);
}

void TurretStakesThrower::CleanUp()
{
    IsAttacking = false;
    // The trajectory is not redrawn here; it follows at the next repaint.
    ChargePower = m_Typed ? m_Typed->ChargePowerRange.x : 0.0f;
}

void TurretStakesThrower::OnParametersChanged()
{
    if (!m_Typed)
        return;
    // Starts from the description each time, so talents do not pile up on an already changed
    // maximum.
    MaxPower = m_Typed->ChargePowerRange.y + AccumulateParameter(MaxPowerParam);
    ChargeTime = ApplyParameter(ChargingSpeedParam, m_Typed->ChargeTime);
}

void TurretStakesThrower::OnTurretShow()
{
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->Show();
}

void TurretStakesThrower::OnTurretHide()
{
    if (BalisticTrajectoryPainter* painter = Painter())
        painter->Hide();
}

} // namespace durnhold
