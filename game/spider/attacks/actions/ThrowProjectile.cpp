/*
 * Ignores the list and launches with a gravity power of zero, so it also works for a firing source
 * that passes no values.
 */
#include "game/spider/attacks/actions/ThrowProjectile.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/attacks/actions/AttackLaunch.h"
#include "game/spider/projectiles/Projectile.h"

namespace durnhold::InputActions {

void ThrowProjectile::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float>)
{
    if (!Projectile || !paramsProvider)
        return;
    durnhold::Projectile* shot = Projectile->Launch(attackProvider.AttackPoint(), attackProvider.AttackDirection(), *paramsProvider, 0.0f);
    // The shot gets a raw pointer while this node keeps ownership, so the node must outlive any
    // use the shot makes of it.
    AttackLaunch::HangFinish(shot, OnFinishAction.get(), paramsProvider);
}

} // namespace durnhold::InputActions
