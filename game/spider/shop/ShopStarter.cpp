/*
 * Connects the relic cards with the chosen profile. OnCreated collects the cards, and each
 * enabling restores the tiers after a short delay and gives every card a callback to OnBuy. OnBuy
 * checks the price, raises the tier, rewrites the profile's record and takes the Dust, and the
 * card then redraws itself.
 */
#include "game/spider/shop/ShopStarter.h"

#include <algorithm>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/spider/shop/ShopRelicBehaviour.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/spider/shop/ShopRelicTiers.h"

namespace durnhold {

void ShopStarter::OnCreated()
{
    std::vector<ShopRelicBehaviour*> cards;
    Owner().GetComponentsInChildren(cards, true);
    for (ShopRelicBehaviour* card : cards)
        m_Relics.emplace_back(card);
}

void ShopStarter::OnEnabled() { RestoreLater().Forget(); }

engine::async::Task<void> ShopStarter::RestoreLater()
{
    co_await engine::async::Delay(RestoreDelay);
    Restore();
}

void ShopStarter::Restore()
{
    std::vector<ShopRelicElement*> elements;
    for (const engine::Ref<ShopRelicBehaviour>& ref : m_Relics)
        if (ShopRelicBehaviour* card = ref.Get(); card && card->Description)
            elements.push_back(card->Description);
    // Tiers come before the cards' Init, because Init draws from them at once.
    ShopRelicTiers::Restore(elements, Profiles ? Profiles->ChooseEntity.get() : nullptr);
    for (const engine::Ref<ShopRelicBehaviour>& ref : m_Relics)
        if (ShopRelicBehaviour* card = ref.Get())
            card->Init([this](ShopAbilityRelic* tier, ShopRelicElement* element) { return OnBuy(tier, element); });
    TryGetAchievement();
}

void ShopStarter::Record(std::vector<std::string>& records, const std::string& id, int tier)
{
    // Every record of the id goes, a malformed or shadowed one included: the new tier must be the one read.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&id](const std::string& record) {
                                     const std::string_view text = record;
                                     // Only the part before the separator is compared: for the id
                                     // "axe", "axe:1" goes and "axe2:1" stays. A record without a
                                     // separator is compared whole.
                                     return text.substr(0, text.find(ShopRelicElement::RecordSeparator)) == id;
                                 }),
                  records.end());
    records.push_back(id + ShopRelicElement::RecordSeparator + std::to_string(tier));
}

bool ShopStarter::OnBuy(ShopAbilityRelic* tier, ShopRelicElement* element)
{
    // Nothing has changed when a purchase is refused, and false tells the card not to redraw. Dust
    // equal to the cost is enough.
    ProfileEntity* profile = Profiles ? Profiles->ChooseEntity.get() : nullptr;
    // A run on a temporary profile keeps no records, and an id with the separator could not be read back:
    // either purchase would take Dust for nothing.
    if (!tier || !element || !profile || profile->DustQuantity < tier->Cost
        || element->Id().find(ShopRelicElement::RecordSeparator) != std::string::npos) {
        AdvancedAudioManager::PlayButtonUI(false);
        return false;
    }
    // Raised before Record and TryGetAchievement, which both need the new count: going from 1 to 2
    // stores "id:2", and a last tier already counts as bought out.
    element->CurrentTier += 1;
    Record(profile->BoughtRelics, element->Id(), element->CurrentTier);
    profile->AdjustDust(-tier->Cost);
    TryGetAchievement();
    Log::i("Relic " + element->Id() + " bought: tier " + std::to_string(element->CurrentTier));
    if (element->BuySound.Clip)
        AdvancedAudioManager::Play(element->BuySound);
    return true;
}

void ShopStarter::TryGetAchievement()
{
    bool any = false;
    for (const engine::Ref<ShopRelicBehaviour>& ref : m_Relics) {
        // Cards that no longer exist are skipped and do not hold the statistic back.
        const ShopRelicBehaviour* card = ref.Get();
        if (!card)
            continue;
        if (!card->IsBought())
            return;
        any = true;
    }
    // A window without any living card raises nothing.
    if (any)
        SdkController::StatIncrease(StatMetaShop);
}

} // namespace durnhold
