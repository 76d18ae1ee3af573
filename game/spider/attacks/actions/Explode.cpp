/*
 * Damage and radius are worked out through the params provider before the explosion is shown, and
 * a chained node may then run within the same call. Without an explosion or a provider neither
 * happens.
 */
#include "game/spider/attacks/actions/Explode.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"

namespace durnhold::InputActions {

void Explode::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param)
{
    if (!Explosion || !paramsProvider)
        return;
    const float damage = paramsProvider->GetDamage(Explosion->Damage, DamageParam);
    const float radius = paramsProvider->ApplyParameter(RadiusParam, Explosion->Radius);
    Explosion->Show(attackProvider.AttackPoint(), damage, radius, 0.0f);
    // The chained node gets this node's own list unchanged, so it must be able to work with
    // whatever the firing source passed.
    if (CanFragmentate && paramsProvider->HasParameter(Fragmentation) && OnExplodeAction)
        OnExplodeAction->Handle(attackProvider, paramsProvider, param);
}

} // namespace durnhold::InputActions
