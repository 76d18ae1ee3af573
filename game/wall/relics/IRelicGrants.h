#pragma once
// What the relic window grants through the hero's talents and the machine's turrets, which live above the
// wall: each grant tells the window which icon and texts to show.
#include <string>

namespace engine {
class Sprite;
namespace assets {
class Asset;
}
} // namespace engine

namespace durnhold {

class IRelicGrants {
public:
    struct Grant {
        bool Applied = false; // something came back to show
        const engine::Sprite* Icon = nullptr;
        std::string NameKey, DescriptionKey;
    };

    virtual ~IRelicGrants() = default;
    // Unless the turret is unlocked already: mounted hidden, unlocked, its talent branch opened. The icon of
    // its branch either way.
    virtual const engine::Sprite* GrantTurret(engine::assets::Asset& turret) = 0;
    // Unless unlocked already: unlocked and its talent branch opened. The icon of its branch either way.
    virtual const engine::Sprite* GrantAbility(engine::assets::Asset& ability) = 0;
    // A secret talent picked and applied: its branch's icon and its texts; not applied when none is left.
    virtual Grant GrantScheme() = 0;
    // The relic-shop tier whose plan a relic is: its icon, name and description terms.
    virtual Grant DescribePlan(const engine::assets::Asset& shopTier) = 0;
    // Whether a relic-shop tier is open without its plan.
    virtual bool IsUnlockedDefault(const engine::assets::Asset& shopTier) const = 0;
};

} // namespace durnhold
