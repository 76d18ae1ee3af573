/*
 * Both Hang functions do nothing when the projectile or the action is null, so nodes can pass a
 * launch result and an unset optional node straight in. The other two functions keep no state of
 * their own.
 */
#include "game/spider/attacks/actions/AttackLaunch.h"

#include <cmath>
#include <string>

#include "game/core/log/Log.h"
#include "game/spider/projectiles/Projectile.h"

namespace durnhold {

void AttackLaunch::HangFinish(Projectile* projectile, ITurretInputAction* action, IParamsProvider* provider)
{
    if (!projectile || !action)
        return;
    projectile->SetParamsProvider(provider);
    projectile->SetFinishAction(action);
}

void AttackLaunch::HangHit(Projectile* projectile, ITurretInputAction* action, IParamsProvider* provider)
{
    if (!projectile || !action)
        return;
    projectile->SetParamsProvider(provider);
    projectile->SetHitAction(action);
}

void AttackLaunch::ReportShortList(bool& reported, std::string_view node, std::size_t needed, std::size_t got)
{
    // The flag lives in the calling node, so each node instance logs once however often it fires.
    if (reported)
        return;
    reported = true;
    Log::e(std::string(node) + " needs " + std::to_string(needed) + (needed == 1 ? " value" : " values") +
           " in its list, got " + std::to_string(got) + "; it fires nothing");
}

int AttackLaunch::Truncated(float value)
{
    const float t = std::trunc(value);
    // The range test comes before the cast because converting a float outside int's range is
    // undefined; NaN fails the test too and gives 0. So 2.9 gives 2, -2.9 gives -2 and 3e9 gives
    // 0.
    return std::abs(t) < 1e9f ? static_cast<int>(t) : 0;
}

} // namespace durnhold
