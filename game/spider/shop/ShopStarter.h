#pragma once
// The shop window's keeper: each time the window is shown it restores the relics' tiers from the chosen
// profile's records and hands its cards the purchase; a purchase takes the tier's Dust, keeps one "Id:tier"
// record per relic in the profile and counts at the next read of the relic's values. Once every relic is
// bought out, every purchase and every showing raises the bought-out statistic.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/achievements/Stat.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

class ShopAbilityRelic;
class ShopRelicBehaviour;
class ShopRelicElement;

class ShopStarter final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShopStarter)

    static constexpr double RestoreDelay = 0.05; // s of real time after the window is shown

    const Stat* StatMetaShop = nullptr; // raised when every relic is bought out

    template <class V>
    void Describe(V& v)
    {
        v("StatMetaShop", StatMetaShop);
    }

    void Inject(ProfileEntityContainer* profiles) { Profiles = profiles; }

    // The cards under the window, inactive ones included, in order.
    const std::vector<engine::Ref<ShopRelicBehaviour>>& Relics() const { return m_Relics; }

    bool OnBuy(ShopAbilityRelic* tier, ShopRelicElement* element);
    void TryGetAchievement();
    // The restore of the tiers and the cards, at once.
    void Restore();
    // The records of a profile after a purchase of element's tier: every record of its id removed, the new one
    // appended.
    static void Record(std::vector<std::string>& records, const std::string& id, int tier);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    engine::async::Task<void> RestoreLater();

    ProfileEntityContainer* Profiles = nullptr;
    std::vector<engine::Ref<ShopRelicBehaviour>> m_Relics;
};

} // namespace durnhold
