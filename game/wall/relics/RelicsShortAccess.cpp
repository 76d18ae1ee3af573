// The relic getters of ShortAccess. Their assets are the wall's, so they are defined on the wall's floor,
// through the same slot mechanism as the others.
#include "game/core/settings/ShortAccess.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"

namespace durnhold {
namespace {
ShortAccess::Slot<RelicsSettings>& RelicsSlot()
{
    static ShortAccess::Slot<RelicsSettings> slot("RelicsSettings");
    return slot;
}
ShortAccess::Slot<ShopRelicsSettings>& ShopRelicsSlot()
{
    static ShortAccess::Slot<ShopRelicsSettings> slot("ShopRelicsSettings");
    return slot;
}
} // namespace

RelicsSettings* ShortAccess::Relics() { return RelicsSlot().Get(); }
ShopRelicsSettings* ShortAccess::ShopRelics() { return ShopRelicsSlot().Get(); }

void ShortAccess::ResetRelics()
{
    RelicsSlot().Reset();
    ShopRelicsSlot().Reset();
}

} // namespace durnhold
