/*
 * Launches first and sets the strike values afterwards, on the returned object, since they apply
 * only to a BFGProjectile. The hit action is hung on the shot whatever its type.
 */
#include "game/spider/attacks/actions/ThrowBFGProjectile.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/attacks/actions/AttackLaunch.h"
#include "game/spider/projectiles/BFGProjectile.h"

namespace durnhold::InputActions {

void ThrowBFGProjectile::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float>)
{
    if (!Projectile || !paramsProvider)
        return;
    durnhold::Projectile* shot = Projectile->Launch(attackProvider.AttackPoint(), attackProvider.AttackDirection(), *paramsProvider, 0.0f);
    // The cast gives null for another projectile type or a null shot, and the strike values are
    // then skipped.
    if (auto* ball = dynamic_cast<BFGProjectile*>(shot)) {
        ball->SetDamage(paramsProvider->GetDamage(Projectile->Damage, DamageParam)); // a draw of its own
        // Listed values compound: a cooldown of 0.5 s with a single -0.2 becomes 0.4 s.
        ball->AttackDelay = paramsProvider->ApplyParameter(AttackCooldownParam, AttackCooldown);
        ball->SetRadius(paramsProvider->ApplyParameter(RadiusParam, LightingRadius));
    }
    AttackLaunch::HangHit(shot, OnHitAction.get(), paramsProvider);
}

} // namespace durnhold::InputActions
