/*
 * Rebuilds the tiers held in the relic assets from a profile's text records. Restore zeroes every
 * relic, parses each record with Parse and gives the tier to the first relic with that id.
 */
#include "game/spider/shop/ShopRelicTiers.h"

#include <limits>

#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

std::optional<ShopRelicTiers::Record> ShopRelicTiers::Parse(std::string_view record)
{
    // Splits at the first colon, so "a:b:3" leaves "b:3" as the tier and is rejected.
    const std::size_t colon = record.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = record.substr(colon + 1);
    if (digits.empty())
        return std::nullopt;
    long long tier = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        // Tested before multiplying, so the result always fits an int and Restore's cast loses
        // nothing. With a 32-bit int, 214748364 may still take a 7 but not an 8.
        if (tier > (std::numeric_limits<int>::max() - digit) / 10)
            return std::nullopt; // beyond any tier count
        tier = tier * 10 + digit;
    }
    return Record{std::string(record.substr(0, colon)), tier};
}

void ShopRelicTiers::Restore(const std::vector<ShopRelicElement*>& relics, const ProfileEntity* profile)
{
    // The assets outlive a run, so tiers of a previously chosen profile must go first, even when
    // there is no profile now.
    for (ShopRelicElement* relic : relics)
        if (relic)
            relic->CurrentTier = 0;
    if (!profile)
        return;
    std::vector<const ShopRelicElement*> restored;
    for (const std::string& text : profile->BoughtRelics) {
        const std::optional<Record> record = Parse(text);
        if (!record) {
            Log::w("[ShopRelicTiers] Profile " + profile->Name + ": the record '" + text
                   + "' is not an id, ':' and a tier of decimal digits; it is skipped");
            continue;
        }
        for (ShopRelicElement* relic : relics) {
            if (!relic || relic->Id() != record->id)
                continue;
            bool seen = false;
            for (const ShopRelicElement* r : restored)
                seen = seen || r == relic;
            if (seen)
                break; // the first valid record of an id counts
            // Noted even for tier 0: after "x:0", a later "x:2" is ignored.
            restored.push_back(relic);
            int tier = static_cast<int>(record->tier);
            if (tier > relic->TierCount()) {
                Log::w("[ShopRelicTiers] Profile " + profile->Name + ": the record '" + text + "' names more tiers than the relic has ("
                       + std::to_string(relic->TierCount()) + "); it counts as all of them");
                tier = relic->TierCount();
            }
            relic->CurrentTier = tier;
            break;
        }
    }
}

} // namespace durnhold
