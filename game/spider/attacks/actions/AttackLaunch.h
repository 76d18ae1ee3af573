#pragma once
// What the attack nodes share: hanging a chained node on a launched projectile, and the one report of a node
// fed a shorter list than it reads.
#include <cstddef>
#include <string_view>

namespace durnhold {

class IParamsProvider;
class ITurretInputAction;
class Projectile;

class AttackLaunch {
public:
    // A bound on one node's launches: a talent sum of millions would stall the game, not make a salvo.
    static constexpr int MaxProjectiles = 1000;

    static void HangFinish(Projectile* projectile, ITurretInputAction* action, IParamsProvider* provider);
    static void HangHit(Projectile* projectile, ITurretInputAction* action, IParamsProvider* provider);
    // Logs once per node (reported is the node's flag): "<node> needs <needed> values, got <got>; it fires nothing".
    static void ReportShortList(bool& reported, std::string_view node, std::size_t needed, std::size_t got);
    // Toward zero; a value no int holds counts as none.
    static int Truncated(float value);
};

} // namespace durnhold
