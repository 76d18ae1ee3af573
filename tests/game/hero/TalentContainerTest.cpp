// The arithmetic by which an ability turns the parameters of its bought talents into numbers, the unlock
// flag of relic gadgets, the tree's lookup and the talent data as designers write it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/RelicAbilityDescription.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "tests/game/hero/HeroTestSupport.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

using herotest::OpenContainer;

// Checks how an ability's container turns the parameters of bought talents into numbers, and how
// the descriptions behind it unlock, look up and load. Taking a talent appends its tagged values
// to a flat list, and the container later sums or compounds the entries of one tag on demand. The
// remaining tests use the descriptions directly: a gadget's unlock event, the tree's search
// through its branches, and JSON files resolved by the asset registry. Tags and talents are
// compared by address throughout, so two tags of the same type are still different keys.
TEST(TalentContainerTest, AccumulateSumsApplyCompoundsAndHasLooksForAnEntryOfTheTag)
{
    // Only the addresses of these tags matter; the damage entries are there to show that a query
    // skips values of other tags.
    TalentParameterTag speed, damage;
    struct Case {
        const char* what;
        std::vector<ParamData> entries;
        const TalentParameterTag* tag;
        float base;
        float applied, accumulated;
        bool has;
    };
    // Applying multiplies the base by (1 + value) entry after entry: 10 * 1.1 * 1.2 = 13.2,
    // whereas the sum of the same entries is 0.3. Opposite values cancel in the sum but not in the
    // product: 8 * 1.5 * 0.5 = 6. A null tag leaves the base at 7 and the sum at 0 even when an
    // entry carries a null tag, although the lookup does report that entry as present.
    const Case cases[] = {
        {"10 with 0.1, 0.2", {{&speed, 0.1f}, {&damage, 5}, {&speed, 0.2f}}, &speed, 10, 13.2f, 0.3f, true},
        {"8 with 0.5, -0.5", {{&speed, 0.5f}, {&speed, -0.5f}}, &speed, 8, 6, 0, true},
        {"a tag without entries", {{&damage, 5}}, &speed, 7, 7, 0, false},
        {"no entries at all", {}, &speed, 7, 7, 0, false},
        {"none, with no entry of none", {{&speed, 0.5f}}, nullptr, 7, 7, 0, false},
        {"none, with an entry of none", {{nullptr, 0.5f}}, nullptr, 7, 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new container for each case, because entries accumulate and would leak into the next
        // row.
        OpenContainer container;
        for (const ParamData& entry : c.entries)
            container.SetParameter(entry.Parameter, entry.Value);
        EXPECT_FLOAT_EQ(container.ApplyParameter(c.tag, c.base), c.applied);
        EXPECT_FLOAT_EQ(container.AccumulateParameter(c.tag), c.accumulated);
        EXPECT_EQ(container.HasParameter(c.tag), c.has);
    }
}

// The list now holds several entries per tag, and removal has to clear all of them in one call
// without disturbing the order of the survivors.
TEST(TalentContainerTest, SetParameterAppendsAndRemoveParameterTakesEveryEntryOfTheTagKeepingTheRest)
{
    TalentParameterTag a, b, c;
    OpenContainer container;
    container.SetParameter(&a, 1);
    container.SetParameter(&a, 2);
    EXPECT_EQ(container.ParamsData().size(), 2u) << "never replaced";
    EXPECT_FLOAT_EQ(container.AccumulateParameter(&a), 3);
    // After this loop the list reads a, a, b, a, c, a. Removal that skipped the element sliding
    // into a freed place would leave one of the two leading entries behind.
    for (auto [tag, value] : {std::pair{&b, 3.0f}, {&a, 4.0f}, {&c, 5.0f}, {&a, 6.0f}})
        container.SetParameter(tag, value);
    container.RemoveParameter(&a); // adjacent at the front, scattered behind
    // Fatal on a wrong size, because the next checks index the list.
    ASSERT_EQ(container.ParamsData().size(), 2u);
    EXPECT_EQ(container.ParamsData()[0].Parameter, &b);
    EXPECT_EQ(container.ParamsData()[1].Parameter, &c);
    // Removing a tag that has no entries left is harmless and leaves the list as it was.
    container.RemoveParameter(&a);
    EXPECT_EQ(container.ParamsData().size(), 2u);
    EXPECT_EQ(container.recomputations, 0) << "only talents make an ability recompute";
}

// Taking the same talent twice gives speed, luck, speed, luck. Entries are appended in the
// talent's own order and not merged, so luck accumulates to 2 + 2 = 4, and the recomputation
// counter rises once per taking.
TEST(TalentContainerTest, ATalentAddsItsParametersInOrderEachTimeItIsTakenAndTheAbilityRecomputes)
{
    TalentParameterTag speed, luck;
    herotest::TalentShelf shelf;
    TalentDescription& talent = shelf.Talent(true, false, /*isConsumable*/ true);
    talent.Params = {{&speed, 0.1f}, {&luck, 2}};
    AbilityDescription description;
    description.Talents = {&talent};
    OpenContainer container;
    EXPECT_TRUE(container.Talents().empty()) << "no description yet";
    container.SetAbilityDescription(&description);
    // Compares addresses, not contents: the container hands out the description's own list, so the
    // description has to stay alive while that list is in use.
    EXPECT_EQ(&container.Talents(), &description.Talents);
    container.SetTalent(talent);
    container.SetTalent(talent);
    EXPECT_EQ(container.recomputations, 2);
    ASSERT_EQ(container.ParamsData().size(), 4u);
    EXPECT_EQ(container.ParamsData()[1].Parameter, &luck);
    EXPECT_EQ(container.ParamsData()[2].Parameter, &speed);
    EXPECT_FLOAT_EQ(container.AccumulateParameter(&luck), 4);
}

// The calls go through a base reference, so raising the event depends on the override being
// reached by virtual dispatch. Setting the flag to true raises even without a change of state;
// setting it to false is silent.
TEST(TalentContainerTest, ARelicGadgetRaisesOnUnlockEveryTimeItIsSetUnlocked)
{
    RelicAbilityDescription gadget;
    int raised = 0;
    gadget.OnUnlock.Add([&] { ++raised; });
    AbilityDescription& asAbility = gadget;
    EXPECT_FALSE(asAbility.IsUnlocked());
    asAbility.SetIsUnlocked(true);
    asAbility.SetIsUnlocked(true);
    EXPECT_EQ(raised, 2) << "also when it already was";
    EXPECT_TRUE(gadget.Unlock);
    asAbility.SetIsUnlocked(false);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(asAbility.IsUnlocked());

    AbilityDescription turret;
    turret.SetIsUnlocked(true);
    EXPECT_TRUE(turret.IsUnlocked()) << "a plain flag for the other parts";
}

// Searches the branches in tree order and returns the first entry holding the talent. With rows 1
// and 2 both holding the same talent, the answer is the one in row 1.
TEST(TalentContainerTest, TheTreeFindsATalentsFirstEntryAndReportsATalentItDoesNotHoldOnce)
{
    herotest::TalentShelf shelf;
    TalentDescription& first = shelf.Talent();
    TalentDescription& twice = shelf.Talent();
    TalentDescription& stray = shelf.Talent();
    BranchDescription& a = shelf.Branch(false, {herotest::TalentShelf::Entry(first, 0)});
    BranchDescription& b = shelf.Branch(false, {herotest::TalentShelf::Entry(twice, 1), herotest::TalentShelf::Entry(twice, 2)});
    TalentTreeDescription tree;
    // The null between the two branches must be stepped over; the talent found first below lives
    // behind it.
    tree.Branches = {&a, nullptr, &b};
    engine::ScopedCapture log;
    ASSERT_NE(tree.GetTalentData(&twice), nullptr);
    EXPECT_EQ(tree.GetTalentData(&twice)->Position.y, 1);
    // The result points into the branch's own list rather than to a copy.
    EXPECT_EQ(tree.GetTalentData(&first), &a.Talents[0]);
    EXPECT_TRUE(b.Contains(&twice));
    EXPECT_FALSE(b.Contains(&first));
    EXPECT_EQ(log->Lines().size(), 0u);
    // A miss returns null and logs one error. The successful lookups before it logged nothing, so
    // that error is also the first captured line.
    EXPECT_EQ(tree.GetTalentData(&stray), nullptr);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
    EXPECT_EQ(log->CountContaining(" into Talent Tree"), 1u);
    EXPECT_TRUE(log->Lines()[0].text.starts_with("Has no "));
}

// Assets name each other by path without the file extension, and one path resolves to one object.
// The pointer comparisons below therefore prove that the tree, the ability and the branch share
// the same talents.
TEST(TalentContainerTest, DesignersWriteBranchesTalentsAndTheirPlacesAsData)
{
    testsupport::TempDir dir;
    dir.Write("Tags/Speed.json", R"({"$type": "TalentParameterTag"})");
    dir.Write("Loot/Ore.json", R"({"$type": "DraggingResourceDescription"})");
    dir.Write("Talents/Fast.json", R"({"$type": "TalentDescription", "NameKey": "Talents/Fast", "IsLocked": false,
        "Cost": [{"Resource": "Loot/Ore", "Value": 3}], "Params": [{"Parameter": "Tags/Speed", "Value": 0.25}]})");
    // Leaves out IsLocked on purpose, so that the default can be checked at the end.
    dir.Write("Talents/Faster.json", R"({"$type": "TalentDescription", "IsSecret": true})");
    dir.Write("Talents/Drill.json", R"({"$type": "BranchDescription", "Status": true, "BranchName": {"Term": "UI/Branch/Drill"},
        "Talents": [{"Talent": "Talents/Fast", "Position": [0, 0], "Unlocks": ["Talents/Faster"]},
                    {"Talent": "Talents/Faster", "Position": [1, 2]}]})");
    dir.Write("Talents/Tree.json", R"({"$type": "TalentTreeDescription", "Branches": ["Talents/Drill"]})");
    dir.Write("Abilities/Drill.json", R"({"$type": "AbilityDescription", "TalentBranch": "Talents/Drill", "Talents": ["Talents/Fast"]})");
    engine::assets::AssetRegistry assets(dir.Path());
    // The types have to be registered before the first load, since the "$type" names in the files
    // are resolved through them.
    RegisterGameAssetTypes(assets);
    // Opened before the loads, so an error logged while resolving a reference would be counted.
    engine::ScopedCapture log;

    const auto* tree = assets.Load<TalentTreeDescription>("Talents/Tree");
    const auto* drill = assets.Load<AbilityDescription>("Abilities/Drill");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(drill, nullptr);
    ASSERT_EQ(tree->Branches.size(), 1u);
    const BranchDescription& branch = *tree->Branches[0];
    EXPECT_EQ(drill->TalentBranch, &branch);
    EXPECT_EQ(branch.BranchName.Term(), "UI/Branch/Drill");
    ASSERT_EQ(branch.Talents.size(), 2u);
    const TalentDescription& fast = *branch.Talents[0].Talent;
    EXPECT_EQ(drill->Talents, std::vector<TalentDescription*>{branch.Talents[0].Talent});
    EXPECT_FALSE(fast.IsLocked);
    ASSERT_EQ(fast.Cost.size(), 1u);
    EXPECT_EQ(fast.Cost[0].Resource, assets.Load<DraggingResourceDescription>("Loot/Ore"));
    EXPECT_EQ(fast.Cost[0].Value, 3);
    ASSERT_EQ(fast.Params.size(), 1u);
    EXPECT_EQ(fast.Params[0].Parameter, assets.Load<TalentParameterTag>("Tags/Speed"));
    EXPECT_FLOAT_EQ(fast.Params[0].Value, 0.25f);
    EXPECT_EQ(branch.Talents[1].Position, (engine::Vec2Int{1, 2}));
    EXPECT_TRUE(branch.Talents[1].Talent->IsLocked) << "locked unless the data says otherwise";
    EXPECT_EQ(branch.Talents[0].Unlocks, std::vector<TalentDescription*>{branch.Talents[1].Talent});
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
