/*
 * Passes the first list value to the launch and hangs the optional hit action on the result; any
 * further values are ignored.
 */
#include "game/spider/attacks/actions/ThrowBalisticProjectile.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/attacks/actions/AttackLaunch.h"
#include "game/spider/projectiles/Projectile.h"

namespace durnhold::InputActions {

void ThrowBalisticProjectile::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param)
{
    // This test must stay ahead of param[0], since indexing an empty span is undefined. It also
    // precedes the Projectile check, so a short list is reported even when no projectile is set.
    if (param.empty()) {
        AttackLaunch::ReportShortList(m_ReportedShortList, "InputActions.ThrowBalisticProjectile", 1, param.size());
        return;
    }
    if (!Projectile || !paramsProvider)
        return;
    durnhold::Projectile* shot = Projectile->Launch(attackProvider.AttackPoint(), attackProvider.AttackDirection(), *paramsProvider, param[0]);
    AttackLaunch::HangHit(shot, OnHitAction.get(), paramsProvider);
}

} // namespace durnhold::InputActions
