// The replicators in a run docked at its cave entrance: what a build costs and where it stands, the refusals
// (limit, entrance taken, a build that cannot happen), the combine's incomes and the repair station's mending
// on their own timers, the unlock order, and the end of the run locking the kinds and emptying the
// construction button's slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/abilities/replicators/CombineReplicatorEntity.h"
#include "game/abilities/replicators/RepairReplicatorEntity.h"
#include "game/abilities/wallet/BeautyPickupUI.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/units/health/HealthEntity.h"
#include "game/worldgen/loot/ResourceSettings.h"
#include "tests/game/abilities/ReplicatorsTestSupport.h"

namespace durnhold::replicatortest {
namespace {

using ReplicatorsTest = DockedRun;

// The cost entry follows the number already built and stays at the last entry once the list runs
// out, so builds 0, 1 and 2 use entries 0, 1 and 1.
TEST_F(ReplicatorsTest, WithTwoCostEntriesBuildsCostEntryZeroThenOneThenOne)
{
    Unlock(*combine);
    ASSERT_EQ(combine->BuildCosts.size(), 2u) << "the combine's content prices two entries";
    ReplicatorEntity& kind = ability->Combine();
    struct Step {
        size_t entry;
    };
    int built = 0;
    for (const Step step : {Step{0}, Step{1}, Step{1}}) {
        SCOPED_TRACE(::testing::Message() << "build " << built);
        const auto& expected = combine->BuildCosts[step.entry];
        // The price has to be read and paid before Build, because Build raises the count and with
        // it may move NextCost on to the next entry.
        ASSERT_EQ(kind.NextCost().size(), expected.size());
        for (const ResouceData& cost : expected)
            wallet->Set(cost.Resource->ResourceTag, 100);
        ability->SpendResources(kind);
        for (const ResouceData& cost : expected)
            EXPECT_EQ((*wallet)[cost.Resource->ResourceTag], 100 - cost.Value);
        // Build itself takes no payment here; SpendResources is the separate step. The builds
        // stand at x = -10, -11 and -12, so none shares a place.
        ASSERT_NE(kind.Build({-10.0f - static_cast<float>(built), 0.0f}, *factory), nullptr);
        ++built;
    }
    EXPECT_EQ(kind.ReplicatorCount(), 3);
}

TEST_F(ReplicatorsTest, ABuildAtTheEntrancePaysOnceStandsBesideItAndASecondThereIsRefused)
{
    Unlock(*combine);
    ASSERT_TRUE(ability->CanBuild());
    // A cost modifier of 0.5 on a cost of 3 spends 1.
    TalentDescription cheaper;
    cheaper.Params.push_back({combine->CostParam, -0.5f});
    // The modifier starts at 1 and the talent lowers it by 0.5. A cost of 3 then becomes 1.5,
    // which is cut to 1, so 10 iron leaves 9.
    ability->Combine().SetTalent(cheaper);
    EXPECT_FLOAT_EQ(ability->Combine().ReduceCostModifier(), 0.5f);
    const ResourceTag* iron = Tag(*combine, 0, 0);
    ASSERT_EQ(combine->BuildCosts[0][0].Value, 3);
    wallet->Set(iron, 10);

    // Unlike Build on the kind, this is the whole path a player takes: it checks the entrance and
    // the limit, pays, builds, and remembers the entrance.
    ability->BuildReplicator(combine);
    EXPECT_EQ((*wallet)[iron], 9) << "1.5 truncated";
    ASSERT_EQ(ability->Combine().ReplicatorCount(), 1);
    engine::SceneObject* built = ability->Combine().Replicators()[0].Get();
    ASSERT_NE(built, nullptr);
    // The replicator stands half a unit to the left of the entrance, while the position kept for
    // later is the entrance itself.
    EXPECT_FLOAT_EQ(built->Position().x, Entrance().x - 0.5f);
    EXPECT_FLOAT_EQ(built->Position().y, Entrance().y);
    ASSERT_EQ(ability->ReplicatorPositions().size(), 1u);
    EXPECT_FLOAT_EQ(ability->ReplicatorPositions()[0].x, Entrance().x) << "the entrance is remembered, not the build point";

    EXPECT_FALSE(ability->CanBuild()) << "this entrance holds one already";
    // The taken entrance has to be refused on both ways in, the window and the direct build, and
    // neither may touch the wallet.
    ability->ShowBuildUI();
    EXPECT_FALSE(ability->IsWindowOpened());
    ability->BuildReplicator(combine);
    EXPECT_EQ(ability->Combine().ReplicatorCount(), 1);
    EXPECT_EQ((*wallet)[iron], 9) << "nothing spent";
}

TEST_F(ReplicatorsTest, AKindAtItsLimitIsRefusedWithTheInactiveTapAndNothingSpentWhileTheWindowStaysOpen)
{
    Unlock(*combine);
    combine->MaxReplicatorCount = 1;
    // Built far from the entrance and directly on the kind, so the entrance stays free and the
    // limit of 1 is the only ground left for refusing.
    ASSERT_NE(ability->Combine().Build({-20.0f, 0.0f}, *factory), nullptr);
    EXPECT_FALSE(ability->Combine().CanBuildOneMore());
    // One replicator stands already, so the next price would be entry 1; that is the resource a
    // wrong payment would take from.
    const ResourceTag* iron = Tag(*combine, 1, 0);
    wallet->Set(iron, 50);
    ability->ShowBuildUI();
    ASSERT_TRUE(ability->IsWindowOpened());
    // Counted beforehand, since opening the window may have logged taps of its own; only the
    // increase by one matters.
    const size_t taps = log->CountContaining("\"TapButtonInactive\" starts");

    ability->BuildReplicator(combine);
    EXPECT_EQ(log->Count("Cant build one more CombineReplicator"), 1u);
    EXPECT_EQ(log->CountContaining("\"TapButtonInactive\" starts"), taps + 1);
    EXPECT_EQ((*wallet)[iron], 50);
    EXPECT_EQ(ability->Combine().ReplicatorCount(), 1);
    // A few frames pass so that a window closing late would be noticed.
    game->Frames(5);
    EXPECT_TRUE(ability->IsWindowOpened()) << "the window stays open";
    EXPECT_TRUE(ability->CanBuild()) << "the entrance is still free";
}

TEST_F(ReplicatorsTest, ABuildThatCannotHappenLogsAndSpendsNothing)
{
    Unlock(*repair);
    const ResourceTag* iron = Tag(*repair, 0, 0);
    wallet->Set(iron, 20);
    const auto* prefab = repair->Prefab;
    // The prefab is taken away for a single call and put back before the checks, so the
    // description is whole again whatever they find.
    repair->Prefab = nullptr;
    ability->BuildReplicator(repair);
    repair->Prefab = prefab;
    // Paying before knowing that the build can go ahead would show up here as less than 20 iron.
    EXPECT_EQ((*wallet)[iron], 20) << "the cost waits until the build is sure";
    EXPECT_EQ(ability->Repair().ReplicatorCount(), 0);
    EXPECT_TRUE(ability->CanBuild()) << "the entrance is still free";
    EXPECT_EQ(log->CountContaining("field 'Prefab': missing; nothing is built and nothing spent"), 1u);
}

// Both timers run from their own build, so with builds at t and t + 10 the incomes fall due at t +
// 60, 70, 120, 130 and 180. Each step below stops between two of these moments, with a few seconds
// allowed for a credit to reach the wallet.
TEST_F(ReplicatorsTest, ACombineBuiltAtTPaysAtTPlus60AndTPlus120AndTwoKeepTheirOwnTimers)
{
    Unlock(*combine);
    auto* resources = &run->Context()->Resolve<ResourceSettings>();
    ASSERT_NE(resources->Common(), nullptr);
    const ResourceTag* common = resources->Common()->ResourceTag;
    CombineReplicatorEntity& kind = ability->Combine();
    const double t = engine::Time::TimeSinceLevelLoad();
    ASSERT_NE(kind.Build({-30.0f, 0.0f}, *factory), nullptr);
    Seconds(10.0);
    ASSERT_NE(kind.Build({-31.0f, 0.0f}, *factory), nullptr);
    ASSERT_EQ(kind.IncomeTime().size(), 2u);
    EXPECT_NEAR(kind.IncomeTime()[0], t + 60.0, 1e-6);

    Seconds(49.0); // t + 59
    EXPECT_EQ((*wallet)[common], 0);
    EXPECT_TRUE(wallet->ResourcesOrder().empty());
    Seconds(1.5); // t + 60.5
    // Just after the due time the income may still be waiting as an order or may have been
    // credited already, so the two are added and must come to exactly one.
    ASSERT_EQ(wallet->ResourcesOrder().size() + ((*wallet)[common] > 0 ? 1 : 0), 1u) << "the first income only";
    Seconds(3.0);
    EXPECT_EQ((*wallet)[common], combine->CommonResourceIncome);
    Seconds(7.0); // t + 70.5: the second replicator's first income
    Seconds(3.0);
    // At t + 73.5 each replicator has paid once, which makes two incomes.
    EXPECT_EQ((*wallet)[common], 2 * combine->CommonResourceIncome);
    // The next time is set a full 60 s after the last due time; the tolerance leaves room for a
    // frame or so of delay.
    EXPECT_NEAR(kind.IncomeTime()[0], t + 120.0, 0.05);
    Seconds(50.0); // t + 123.5
    // At t + 123.5 the first replicator has paid twice and the second once, its next income being
    // due at t + 130.
    EXPECT_EQ((*wallet)[common], 3 * combine->CommonResourceIncome);
    EXPECT_EQ(combine->RareResourceIncome, 0);
    int rare = 0;
    // Which rare resource is credited is not fixed by the test, so everything but the common one
    // is summed.
    for (const DraggingResourceDescription* resource : resources->Resources)
        if (resource != resources->Common())
            rare += (*wallet)[resource->ResourceTag];
    EXPECT_EQ(rare, 0) << "no rare credit without a rare income";

    TalentDescription richer;
    richer.Params.push_back({combine->RareIncomeParam, 2.0f});
    kind.SetTalent(richer);
    // This runs to t + 183.5 and takes in the second replicator's income at t + 130 and the
    // first's at t + 180. Two incomes of 2 rare each make 4, and the common ones come to five.
    Seconds(60.0); // both replicators pay once more
    Seconds(4.0);
    for (const DraggingResourceDescription* resource : resources->Resources)
        if (resource != resources->Common())
            rare += (*wallet)[resource->ResourceTag];
    EXPECT_EQ(rare, 4) << "2 of a rare resource per income";
    EXPECT_EQ((*wallet)[common], 5 * combine->CommonResourceIncome);
}

TEST_F(ReplicatorsTest, AConstructionWindowTheSceneCannotShowLeavesTheInputAlive)
{
    Unlock(*combine);
    auto& settings = run->Context()->Resolve<ReplicatorAbilityDescription>();
    const WindowAsset* window = settings.ConstructionWindow;
    WindowAsset nowhere;
    nowhere.id = "nowhere";
    // The description points at a local asset for one call only; the real window goes back in
    // before the second attempt, which has to succeed.
    settings.ConstructionWindow = &nowhere;
    ability->ShowBuildUI();
    settings.ConstructionWindow = window;
    EXPECT_FALSE(ability->IsWindowOpened()) << "it never opened, so it will never report closing";
    ability->ShowBuildUI();
    EXPECT_TRUE(ability->IsWindowOpened());
}

TEST_F(ReplicatorsTest, EveryCreditOfACombineShowsItsNameOnItsPopup)
{
    Unlock(*combine);
    ASSERT_NE(ability->Combine().Build({-30.0f, 0.0f}, *factory), nullptr);
    // One second short of the first income, so a popup found here could not belong to a credit.
    Seconds(59.0);
    EXPECT_EQ(run->FindFirst<BeautyPickupUI>(), nullptr);
    ASSERT_TRUE(game->RunUntil([&] { return run->FindFirst<BeautyPickupUI>() != nullptr; }, 200));
    BeautyPickupUI* popup = run->FindFirst<BeautyPickupUI>();
    auto* changer = popup->Owner().GetComponentInChildren<LocalizedCanvasText>();
    ASSERT_NE(changer, nullptr) << "the producer's name is shown";
    EXPECT_EQ(changer->Id, "replicator_combine_name");
}

// With the hull 12 below its maximum, the first station mends at 30 s and 60 s, leaving 7 and then
// 2 missing. The second, built at 45.5 s, mends at 75.5 s; its 5 points would overshoot by 3 and
// are cut at the maximum.
TEST_F(ReplicatorsTest, ARepairStationMendsFivePointsEveryThirtySecondsNeverAboveTheMaximumEachOnItsTimer)
{
    Unlock(*repair);
    HealthEntity& hull = spider->HealthInternal();
    const float max = hull.Max();
    hull.SetHealth(max, max - 12.0f);
    RepairReplicatorEntity& kind = ability->Repair();
    ASSERT_NE(kind.Build({-40.0f, 0.0f}, *factory), nullptr);
    Seconds(29.5);
    EXPECT_FLOAT_EQ(hull.Current(), max - 12.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(hull.Current(), max - 7.0f) << "RepairValue x efficiency 1";
    Seconds(15.0);
    ASSERT_NE(kind.Build({-41.0f, 0.0f}, *factory), nullptr); // its first repair at 30 s from now
    Seconds(15.0);
    EXPECT_FLOAT_EQ(hull.Current(), max - 2.0f) << "the first station's second repair";
    Seconds(15.5);
    EXPECT_FLOAT_EQ(hull.Current(), max) << "the second station's first repair stops at the maximum";

    TalentDescription stronger;
    stronger.Params.push_back({repair->EfficiencyParam, 1.0f});
    // The efficiency starts at 1 and the talent adds 1, giving 2.
    kind.SetTalent(stronger);
    EXPECT_FLOAT_EQ(kind.RepairEfficiency(), 2.0f);
}

TEST_F(ReplicatorsTest, KindsBecomeAvailableInTheOrderTheyAreUnlocked)
{
    EXPECT_FALSE(ability->CanBuild()) << "no kind yet";
    Unlock(*repair);
    // A kind is unlocked at this point, so the lock on the ability is the only thing keeping the
    // window shut.
    ability->SetIsLocked(true);
    ability->ShowBuildUI();
    EXPECT_FALSE(ability->IsWindowOpened()) << "a locked ability opens nothing";
    ability->SetIsLocked(false);
    Unlock(*combine);
    // Unlocking a kind twice must neither list it twice nor move it behind the combine.
    Unlock(*repair); // again: nothing new
    const auto& available = ability->AvailibleReplicators();
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0], &ability->Repair());
    EXPECT_EQ(available[1], &ability->Combine());
}

TEST_F(ReplicatorsTest, TheEndOfTheRunLocksEveryKindAndEmptiesTheConstructionButtonsSlot)
{
    // The slot is static and so outlives the run; left filled, it would still point at this run's
    // ability afterwards.
    EXPECT_EQ(OpenConstructionWindowButton::ReplicatorsAbility.Get(), ability);
    Unlock(*combine);
    Unlock(*turret);
    ability->Dispose();
    EXPECT_EQ(OpenConstructionWindowButton::ReplicatorsAbility.Get(), nullptr);
    EXPECT_FALSE(combine->IsUnlocked());
    EXPECT_FALSE(turret->IsUnlocked());
    EXPECT_FALSE(repair->IsUnlocked());
    // The count is compared before and after instead of with zero, because the point is only that
    // a later unlock no longer reaches the disposed ability.
    const size_t available = ability->AvailibleReplicators().size();
    repair->SetIsUnlocked(true);
    EXPECT_EQ(ability->AvailibleReplicators().size(), available) << "no longer listening";
    // Puts the lock back, so the description is left as a run expects to find it.
    repair->SetIsUnlocked(false);
}

} // namespace
} // namespace durnhold::replicatortest
