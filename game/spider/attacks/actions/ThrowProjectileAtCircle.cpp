/*
 * Spaces its shots by a fixed step from one shared random offset. The field check at load only
 * reports a bad Quantity, so the launch tests it again before dividing by it.
 */
#include "game/spider/attacks/actions/ThrowProjectileAtCircle.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include <string>

#include "engine/core/Random.h"
#include "game/core/utils/VectorExt.h"
#include "game/spider/attacks/actions/AttackLaunch.h"
#include "game/spider/projectiles/Projectile.h"

namespace durnhold::InputActions {

void ThrowProjectileAtCircle::ReadFields(engine::assets::FieldReader& reader)
{
    // The fields must be read first, or the check below would see the default Quantity instead of
    // the loaded one.
    Describe(reader);
    // 360 / 0 gives directions that are not finite, which the physics cannot take.
    if (Quantity < 1)
        reader.Error(reader.FieldPath("Quantity"), "must be 1 or more, got " + std::to_string(Quantity) + "; the ring fires nothing");
}

void ThrowProjectileAtCircle::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float>)
{
    if (!Projectile || !paramsProvider || Quantity < 1)
        return;
    const float n = static_cast<float>(Quantity) + paramsProvider->AccumulateParameter(QuantityParam);
    // The step comes from Quantity and not from n, so talent shots repeat earlier directions. With
    // Quantity 4, a talent sum of 2 and r = 0.5, the turns are 45, 135, 225 and 315 degrees, then
    // 405 and 495, which point the same way as 45 and 135.
    const float step = Radial / static_cast<float>(Quantity);
    // Rolled once outside the loop; a roll per shot would break the even spacing.
    const float r = engine::Random::Global().Range(0.0f, 1.0f);
    for (int i = 0; static_cast<float>(i) < n && i < AttackLaunch::MaxProjectiles; ++i) {
        const engine::Vec2 direction = VectorExt::Rotate(attackProvider.AttackDirection(), r * step + static_cast<float>(i) * step);
        durnhold::Projectile* shot = Projectile->Launch(attackProvider.AttackPoint(), direction, *paramsProvider, 0.0f);
        AttackLaunch::HangFinish(shot, OnFinishAction.get(), paramsProvider);
    }
}

} // namespace durnhold::InputActions
