#pragma once
// Sets the relics' tiers from the chosen profile's records at the start of a run, so the machine's bonuses,
// the fast walk and the clock's bonus read this profile's tiers. The records are outside data: each is the
// relic's id, ":" and the tier in decimal digits; a record that is not is skipped with a warning naming the
// profile and the record, a tier above the relic's count gives the count, and the first valid record of an
// id counts. The records themselves are never rewritten.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace durnhold {

class ProfileEntity;
class ShopRelicElement;

class ShopRelicTiers {
public:
    struct Record {
        std::string id;
        long long tier = 0;
    };
    // None for a record without ":", with an empty or non-decimal tier (a sign included), or one too large.
    static std::optional<Record> Parse(std::string_view record);
    // Each relic's tier from the profile; 0 without a record or without a profile.
    static void Restore(const std::vector<ShopRelicElement*>& relics, const ProfileEntity* profile);
};

} // namespace durnhold
