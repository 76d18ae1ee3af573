/*
 * Turns a charge and its maximum into one laser shot. The list length is checked before anything
 * is read from it; whether the charge is full then decides penetration and instant kill, while the
 * charge itself scales the width.
 */
#include "game/spider/attacks/actions/CastRay.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include <algorithm>

#include "engine/core/Random.h"
#include "game/spider/attacks/actions/AttackLaunch.h"
#include "game/spider/projectiles/Laser.h"

namespace durnhold::InputActions {

void CastRay::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param)
{
    if (param.size() < 2) {
        AttackLaunch::ReportShortList(m_ReportedShortList, "InputActions.CastRay", 2, param.size());
        return;
    }
    if (!Laser || !paramsProvider)
        return;
    const float c = param[0], m = param[1];
    const float damage = paramsProvider->GetDamage(Laser->Damage, DamageParam);
    int penetration = 0;
    bool instantKill = false;
    if (c >= m) {
        penetration = durnhold::Laser::MaxPenetrationCount;
        // The talent sum acts as a probability: with 0.25, a roll of 0.1 kills and a roll of 0.4
        // does not.
        instantKill = paramsProvider->AccumulateParameter(InstantKillParam) - engine::Random::Global().Range(0.0f, 1.0f) > 0.0f;
    } else {
        // The fraction of the talent sum is dropped: a base of 2 with a sum of 1.7 gives 3.
        penetration = Laser->Penetration + AttackLaunch::Truncated(paramsProvider->AccumulateParameter(PenetrationParam));
    }
    // The inner max keeps the upper bound from falling below 0.5, which std::clamp requires. With
    // m = 2, a charge of 0.2 gives half the laser's width and a charge of 3 gives twice the width.
    const float width = std::clamp(c, 0.5f, std::max(0.5f, m)) * Laser->Width;
    Laser->Show(attackProvider.AttackPoint(), attackProvider.AttackDirection(), damage, width, penetration, instantKill);
}

} // namespace durnhold::InputActions
