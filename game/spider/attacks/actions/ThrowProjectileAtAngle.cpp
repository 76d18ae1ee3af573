/*
 * Works out the shot count and the spread once, then rolls a separate angle for each launch, so
 * shots are not evenly spaced and may overlap. No chained action is hung on them.
 */
#include "game/spider/attacks/actions/ThrowProjectileAtAngle.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "engine/core/Random.h"
#include "game/core/utils/VectorExt.h"
#include "game/spider/attacks/actions/AttackLaunch.h"

namespace durnhold::InputActions {

void ThrowProjectileAtAngle::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float>)
{
    if (!Projectile || !paramsProvider)
        return;
    const float n = static_cast<float>(Quantity) + paramsProvider->AccumulateParameter(QuantityParam);
    const float a = paramsProvider->ApplyParameter(ReduceSpreadParam, MaxAngle);
    // Comparing as floats lets a fraction add a shot: Quantity 3 with a talent sum of 0.5 gives n
    // = 3.5 and four launches. A count of zero or less launches none.
    for (int i = 0; static_cast<float>(i) < n && i < AttackLaunch::MaxProjectiles; ++i) {
        const float r = engine::Random::Global().Range(0.0f, 1.0f);
        // Maps r from 0..1 onto -a..a: with a = 10 and r = 0.25 the turn is -5 degrees.
        const engine::Vec2 direction = VectorExt::Rotate(attackProvider.AttackDirection(), 2.0f * a * r - a);
        Projectile->Launch(attackProvider.AttackPoint(), direction, *paramsProvider, 0.0f);
    }
}

} // namespace durnhold::InputActions
