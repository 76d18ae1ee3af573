/*
 * Searches the shop's lines for plan relics and keeps the list of keys already handed out.
 * TryGetKeyOrDefault enters a key in GettedKeys, and RemoveGettingKey takes it out so that it can
 * be handed out again. Relics are matched by pointer, but the profile's found plans are matched by
 * name.
 */
#include "game/wall/relics/ShopRelicsSettings.h"

#include <algorithm>

#include "game/wall/relics/IShopRelicLine.h"

namespace durnhold {

const IShopRelicLine* ShopRelicsSettings::Line(size_t index) const
{
    // An index past the end and an asset that is no shop line both give null, so callers skip the
    // entry.
    return index < ShopRelic.size() ? dynamic_cast<const IShopRelicLine*>(ShopRelic[index]) : nullptr;
}

bool ShopRelicsSettings::IsKey(const DraggingRelicDescription* relic) const
{
    return relic && std::find(Keys.begin(), Keys.end(), relic) != Keys.end();
}

bool ShopRelicsSettings::TryGetKeyOrDefault(const std::vector<DraggingRelicDescription*>& relics, const DraggingRelicDescription*& key)
{
    key = nullptr;
    // The order of the given list decides: with A and B both keys and A already handed out, B is
    // entered and returned.
    for (const DraggingRelicDescription* relic : relics)
        if (IsKey(relic) && std::find(GettedKeys.begin(), GettedKeys.end(), relic) == GettedKeys.end()) {
            GettedKeys.push_back(relic);
            key = relic;
            return true;
        }
    return false;
}

void ShopRelicsSettings::RemoveGettingKey(const DraggingRelicDescription* key)
{
    if (!key)
        return;
    if (auto it = std::find(GettedKeys.begin(), GettedKeys.end(), key); it != GettedKeys.end())
        GettedKeys.erase(it);
}

const engine::assets::Asset* ShopRelicsSettings::GetShopRelic(const DraggingRelicDescription* relic) const
{
    for (size_t i = 0; i < ShopRelic.size(); ++i)
        if (const IShopRelicLine* line = Line(i))
            for (int t = 0; t < line->TierCount(); ++t)
                if (line->PlanRelicAt(t) == relic)
                    return line->TierAt(t);
    return nullptr;
}

const DraggingRelicDescription* ShopRelicsSettings::GetNextOfType(const std::vector<std::string>& lockedGenerationRelics,
                                                                  const DraggingRelicDescription* relic) const
{
    if (!relic)
        return nullptr;
    for (size_t i = 0; i < ShopRelic.size(); ++i) {
        const IShopRelicLine* line = Line(i);
        if (!line)
            continue;
        int tier = -1;
        for (int t = 0; t < line->TierCount() && tier < 0; ++t)
            if (line->PlanRelicAt(t) == relic)
                tier = t;
        if (tier < 0)
            continue;
        // Tiers are tried from the lowest: for a relic at tier 2, with only tier 0's plan name in
        // the list, tier 1's plan is returned if it has one.
        for (int t = 0; t <= tier; ++t) {
            const DraggingRelicDescription* plan = line->PlanRelicAt(t);
            if (plan && std::find(lockedGenerationRelics.begin(), lockedGenerationRelics.end(), plan->Name) == lockedGenerationRelics.end())
                return plan;
        }
        // The first line holding the relic settles the answer, so later lines are not searched.
        return nullptr;
    }
    return nullptr;
}

} // namespace durnhold
