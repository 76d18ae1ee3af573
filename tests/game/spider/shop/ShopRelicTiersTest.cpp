// A run's relic tiers come from the chosen profile's records, read as outside data.
#include "game/spider/shop/ShopRelicTiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/data/Tag.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {
namespace {

// A relic "r" of two tiers, each adding 1 to a speed value.
struct TwoTierRelic {
    // Links the relic to the tiers inside the same object. A copy would still point at the tiers
    // of the first one, so the struct is used where it was made.
    TwoTierRelic()
    {
        for (ShopAbilityRelic* tier : {&first, &second}) {
            tier->Params.push_back({ParamData{&speed, 1.0f}, false});
            relic.Tiers.push_back(tier);
        }
        relic.InternalId = "r";
    }
    TalentParameterTag speed;
    ShopAbilityRelic first, second;
    ShopRelicElement relic;
};

TEST(ShopRelicTiersTest, RecordsAreReadCheckedAndTheFirstValidOneOfAnIdCounts)
{
    struct Case {
        std::vector<std::string> records;
        int tier;
        std::size_t warnings;
    };
    // A record reads "id:tier". A missing, non-numeric, negative or overflowing tier gives a
    // warning and counts as no record, so the number too large for an int ends as 0. A readable 7
    // is lowered to the 2 existing tiers, also with a warning.
    const Case cases[] = {
        {{"r"}, 0, 1},
        {{"r:"}, 0, 1},
        {{"r:x"}, 0, 1},
        {{"r:-1"}, 0, 1},
        {{"r:99999999999"}, 0, 1},
        {{"r:7"}, 2, 1},            // above the two tiers: all of them
        {{"r:1"}, 1, 0},
        {{"r:x", "r:2", "r:1"}, 2, 1}, // the first valid record
        {{"other:2"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.front());
        TwoTierRelic r;
        // The rows that expect 0 or 2 show that Restore overwrites this value instead of keeping
        // it.
        r.relic.CurrentTier = 1; // left by an earlier run
        ProfileEntity profile("P", 1);
        profile.BoughtRelics = c.records;
        // A new capture for each row, so the warnings of earlier rows are not counted.
        engine::ScopedCapture log;
        ShopRelicTiers::Restore({&r.relic}, &profile);
        EXPECT_EQ(r.relic.CurrentTier, c.tier);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), c.warnings);
        if (c.warnings) {
            EXPECT_TRUE(log->Contains("Profile P: the record '" + c.records.front() + "'")) << "names profile and record";
        }
        EXPECT_EQ(profile.BoughtRelics, c.records) << "never rewritten";
    }
}

// One relic object serves one run after another, so each restore has to start afresh: r:2 gives 1
// + 1 = 2, then r:1 gives 1, and without a profile the tier returns to 0.
TEST(ShopRelicTiersTest, TwoProfilesGiveTheirOwnBonusesAndNoProfileNone)
{
    TwoTierRelic r;
    ProfileEntity one("One", 1), two("Two", 2);
    one.BoughtRelics = {"r:1"};
    two.BoughtRelics = {"r:2"};
    ShopRelicTiers::Restore({&r.relic}, &two);
    EXPECT_FLOAT_EQ(r.relic.GetValue(&r.speed), 2.0f);
    ShopRelicTiers::Restore({&r.relic}, &one);
    EXPECT_FLOAT_EQ(r.relic.GetValue(&r.speed), 1.0f) << "not the tiers the previous run left";
    ShopRelicTiers::Restore({&r.relic}, nullptr);
    EXPECT_EQ(r.relic.CurrentTier, 0);
}

} // namespace
} // namespace durnhold
