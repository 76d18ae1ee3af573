/*
 * Builds a charge while the shot is held and spends it on release. TickInternal raises
 * ChargePower, ShootFinish passes it to the attack tree, and CleanUp returns it to the bottom of
 * the range, which is also how a charge is dropped without a shot.
 */
#include "game/spider/turrets/TurretRailgun.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/core/log/Log.h"
#include "game/spider/turrets/RailgunDescription.h"

namespace durnhold {
namespace {
const RailgunDescription& Defaults()
{
    static RailgunDescription defaults;
    return defaults;
}
} // namespace

void TurretRailgun::Init(TurretDescription& description)
{
    m_Typed = dynamic_cast<RailgunDescription*>(&description);
    if (!m_Typed) {
        Log::e(description.AssetPath() + ": a railgun needs a RailgunDescription; its charge takes the defaults");
        // A shared fallback keeps m_Typed valid for TypedDescription, which dereferences it
        // unchecked.
        m_Typed = &Defaults();
    }
    MaxPower = m_Typed->ChargePowerRange.y;
    ChargeTime = m_Typed->ChargeTime;
    ITurret::Init(description);
    CleanUp();
}

float TurretRailgun::GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const
{
    const float t = std::clamp(ChargePower, 0.0f, 1.0f);
    // With a range of 10 to 30, a charge of 0.5 gives 20; a charge above 1 still gives 30 before
    // the talent is applied.
    return ApplyParameter(tag, range.x + (range.y - range.x) * t);
}

void TurretRailgun::StartPrediction()
{
    IsPrepareStarted = true;
    if (engine::Animator* animator = Animator())
        animator->SetTrigger(RailgunChargingKey);
}

void TurretRailgun::ShootStart()
{
    IsAttacking = true;
    if (CanAttack())
        StartPrediction();
}

void TurretRailgun::TickInternal()
{
    if (!CanAttack() || !IsAttacking || !m_Typed)
        return;
    const float low = m_Typed->ChargePowerRange.x;
    // With ChargeTime 2 and a 0.02 s frame the charge grows by 0.01.
    const float charged = ChargeTime > 0.0f ? ChargePower + engine::Time::DeltaTime() / ChargeTime : MaxPower;
    ChargePower = std::max(low, std::min(charged, MaxPower));
    if (engine::Animator* animator = Animator())
        animator->SetFloat(ChargingKey, ChargePower);
    // A press during the cooldown only sets IsAttacking; the charging animation then starts here.
    if (!IsPrepareStarted)
        StartPrediction();
}

void TurretRailgun::ShootFinish()
{
    IsAttacking = false;
    if (CanAttack() && IsPrepareStarted) {
        const float param[] = {ChargePower, MaxPower};
        RunAttack(param);
        LastAttackTime = engine::Time::TimeSinceLevelLoad();
        FireShowing();
    }
    // Must follow RunAttack, since GetDamage reads ChargePower.
    CleanUp();
}

void TurretRailgun::CleanUp()
{
    IsAttacking = false;
    ChargePower = m_Typed ? m_Typed->ChargePowerRange.x : 0.0f;
    if (engine::Animator* animator = Animator())
        animator->ResetTrigger(RailgunChargingKey);
    IsPrepareStarted = false;
}

void TurretRailgun::OnParametersChanged()
{
    if (!m_Typed)
        return;
    MaxPower = m_Typed->ChargePowerRange.y + AccumulateParameter(MaxPowerParam);
    ChargeTime = ApplyParameter(ChargingSpeedParam, m_Typed->ChargeTime);
}

} // namespace durnhold
