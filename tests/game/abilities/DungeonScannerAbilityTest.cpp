// The dungeon scanner in a headless run of the whole game, reading a branch whose contents the test decides:
// the icon is off until the machine docks, each tier tells more (size, anomalies, resources and their
// kinds), a size without a term leaves the label empty, and away from a branch it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PersistentCall.h"
#include "game/abilities/shop/DungeonScannerAbility.h"
#include "game/abilities/shop/DungeonScannerAbilityDescription.h"
#include "game/abilities/shop/ScannerResultView.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// A branch that holds what the test says, and nothing else.
class ReadBranch final : public DungeonBranchEntity {
public:
    // The base gets empty or null arguments for all but the resources, so a test should reach it
    // only through the overrides below; whatever they don't cover would run against those nulls.
    // The resources come by reference and must outlive the branch, which the fixture ensures by
    // declaring them first.
    explicit ReadBranch(LevelResources& resources) : DungeonBranchEntity(resources, {}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
    DungeonSize size = DungeonSize::Medium;
    bool relic = false, wow = false;
    std::map<const ResourceTag*, int> items;
    DungeonSize Size() const override { return size; }
    bool IsContainsRelic() const override { return relic; }
    bool IsContainsWowContent() const override { return wow; }
    // A kind the test did not list counts as 0. The key is the tag's address, so a test must use
    // the very tags the description holds.
    int Item(const ResourceTag* tag) const override
    {
        auto it = items.find(tag);
        return it == items.end() ? 0 : it->second;
    }
};

// Members are destroyed in reverse order: the branch goes before the resources and the game, and
// the log capture goes last, so it covers the game from its start to its shutdown. The raw
// pointers are borrowed from the run.
class DungeonScannerAbilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        spider = &run->Context()->Resolve<SpiderEntity>();
        world = &run->Context()->Resolve<WorldEntity>();
        description = &run->Context()->Resolve<DungeonScannerAbilityDescription>();
        scanner = run->Context()->Resolve<PlayerEntity>().GetAbility<DungeonScannerAbility>();
        ASSERT_NE(scanner, nullptr);
        ASSERT_NE(description->Element, nullptr);
        // The tests set CurrentTier as high as 3, and the tier test takes its two kinds from
        // indices 0 and 1 of SuchResources.
        ASSERT_GE(description->Element->Tiers.size(), 3u);
        ASSERT_GE(description->SuchResources.size(), 2u);
        ASSERT_NE(scanner->View(), nullptr);
        branch = std::make_unique<ReadBranch>(resources);
        game->Frames(1);
    }
    // Runs even when an assertion has ended SetUp early, hence the null checks.
    void TearDown() override
    {
        // The world was given a plain pointer to the test's branch, and the branch dies before the
        // game does, so the world must let go of it here.
        if (world)
            world->SetCurrentBranch(nullptr);
        if (description && description->Element)
            description->Element->CurrentTier = 0;
    }
    // Passes through Mobilized first, so that Immobilized is a change of status whatever the
    // machine was doing: the scanner learns of docking from the change, not from the state it
    // finds.
    void Docked()
    {
        spider->SetCurrentStatus(SpiderStatus::Mobilized);
        spider->SetCurrentStatus(SpiderStatus::Immobilized);
    }
    // Looks the row up by its path under the view's owner; a path that leads nowhere counts as
    // hidden.
    bool RowShown(const std::string& path) const
    {
        engine::SceneObject* row = engine::ui::PersistentCall::Resolve(scanner->View()->Owner(), path);
        return row && row->ActiveSelf();
    }

    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    WorldEntity* world = nullptr;
    DungeonScannerAbilityDescription* description = nullptr;
    DungeonScannerAbility* scanner = nullptr;
    DungeonBranchEntity::LevelResources resources;
    std::unique_ptr<ReadBranch> branch;
};

TEST_F(DungeonScannerAbilityTest, TheIconIsOffUntilTheMachineDocksAndTierOneTellsTheSizeOnly)
{
    std::vector<bool> reports;
    scanner->Init([&](bool can) { reports.push_back(can); });
    EXPECT_EQ(reports, std::vector<bool>{false}) << "the first report is always false";
    // The tier and the branch are in place before the first attempt, so docking is the one thing
    // missing when Activate returns 0.
    description->Element->CurrentTier = 1;
    world->SetCurrentBranch(branch.get());
    spider->SetCurrentStatus(SpiderStatus::Mobilized);
    EXPECT_EQ(scanner->Activate(), 0.0f) << "not docked";
    EXPECT_FALSE(scanner->View()->Owner().ActiveSelf());

    spider->SetCurrentStatus(SpiderStatus::Immobilized);
    EXPECT_EQ(reports.back(), true);
    // Activate returns the cooldown when it scans and 0 when it refuses, which is how the tests
    // tell the two apart.
    EXPECT_EQ(scanner->Activate(), DungeonScannerAbility::Cooldown);
    ScannerResultView& view = *scanner->View();
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_EQ(view.SizeTermId(), (*description)[DungeonSize::Medium]);
    EXPECT_FALSE(view.SizeTermId().empty());
    EXPECT_FALSE(RowShown(view.AnomalyPanelPath));
    EXPECT_FALSE(RowShown(view.ResourcesPanelPath));

    // A callback given while docked hears false, and the scanner keeps to it until the next change.
    scanner->Init([&](bool can) { reports.push_back(can); });
    EXPECT_EQ(reports.back(), false);
    EXPECT_EQ(scanner->Activate(), 0.0f);
    spider->SetCurrentStatus(SpiderStatus::Undocking);
    spider->SetCurrentStatus(SpiderStatus::Immobilized);
    EXPECT_EQ(scanner->Activate(), DungeonScannerAbility::Cooldown);

    // Locked while docked: the next status change says so, not the lock itself.
    scanner->SetIsLocked(true);
    // Still the value from the last docking: SetIsLocked changes what the next report says without
    // sending one.
    EXPECT_EQ(reports.back(), true);
    spider->SetCurrentStatus(SpiderStatus::Undocking);
    spider->SetCurrentStatus(SpiderStatus::Immobilized);
    EXPECT_EQ(reports.back(), false);
    EXPECT_EQ(scanner->Activate(), 0.0f);
}

TEST_F(DungeonScannerAbilityTest, EachTierTellsMoreAboutTheBranch)
{
    const ResourceTag* first = description->SuchResources[0]->ResourceTag;
    const ResourceTag* second = description->SuchResources[1]->ResourceTag;
    struct Case {
        int tier;
        bool relic, wow;
        std::map<const ResourceTag*, int> items;
        int anomalies; // -1: row hidden
        int resources; // -1: row hidden
        int images;
    };
    // Relic and wow content count as one anomaly each, so the third case gives 0 + 1 = 1; its
    // resources add up to 3 + 2 = 5 in two kinds, hence two images. The second case shows the
    // resources row with 0 in it, unlike tier 2, which hides the row. The last case follows one
    // with two images and expects one, so images left from the scan before must go.
    const std::vector<Case> cases{
        {2, true, true, {}, 2, -1, 0},
        {3, true, true, {}, 2, 0, 0},
        {3, false, true, {{first, 3}, {second, 2}}, 1, 5, 2},
        {3, false, false, {{second, 4}}, 0, 4, 1},
    };
    world->SetCurrentBranch(branch.get());
    Docked();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.tier << ", " << c.items.size() << " kinds");
        // The tier and the branch change with no new docking and no frame between scans, so
        // Activate has to read both afresh. It also succeeds four times in a row: it hands the
        // cooldown to its caller and does not enforce it.
        description->Element->CurrentTier = c.tier;
        branch->relic = c.relic;
        branch->wow = c.wow;
        branch->items = c.items;
        ASSERT_EQ(scanner->Activate(), DungeonScannerAbility::Cooldown);
        ScannerResultView& view = *scanner->View();
        EXPECT_EQ(RowShown(view.AnomalyPanelPath), c.anomalies >= 0);
        if (c.anomalies >= 0) {
            EXPECT_EQ(view.AnomalyQuantity(), c.anomalies);
        }
        EXPECT_EQ(RowShown(view.ResourcesPanelPath), c.resources >= 0);
        if (c.resources >= 0) {
            EXPECT_EQ(view.ResourcesQuantity(), c.resources);
        }
        EXPECT_EQ(view.ShownImages(), c.images);
    }
}

TEST_F(DungeonScannerAbilityTest, ASizeWithoutATermLeavesTheLabelEmptyAndNoBranchMeansNoScan)
{
    world->SetCurrentBranch(branch.get());
    Docked();
    description->Element->CurrentTier = 1;
    // Kept to be put back below. The checks in between are EXPECTs, which do not leave the test,
    // so the restore is reached even when one fails.
    const auto locs = description->Locs;
    std::erase_if(description->Locs, [](const DungeonScannerAbilityDescription::LocDungeon& l) { return l.Size == DungeonSize::Large; });
    branch->size = DungeonSize::Large;
    EXPECT_EQ(scanner->Activate(), DungeonScannerAbility::Cooldown);
    EXPECT_EQ(scanner->View()->SizeTermId(), "");
    description->Locs = locs;

    // The scan above left the panel on; it is switched off by hand so that the last check shows
    // the refused scan did not open it.
    scanner->View()->Owner().SetActive(false);
    world->SetCurrentBranch(nullptr);
    EXPECT_EQ(scanner->Activate(), 0.0f) << "away from a branch there is nothing to read";
    EXPECT_FALSE(scanner->View()->Owner().ActiveSelf());
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(DungeonScannerAbilityTest, ThePanelHidesItselfAfterItsTimeAndEachScanStartsItAgain)
{
    world->SetCurrentBranch(branch.get());
    Docked();
    description->Element->CurrentTier = 1;
    ScannerResultView& view = *scanner->View();
    ASSERT_GT(view.HideAfter, 1.0f);
    // With a HideAfter of 5 s and frames of 0.02 s this is 250. The first check then comes 125 +
    // 130 = 255 frames after the first scan, when its time would be over, but only 130 after the
    // second. Another 125 make 255 since the second scan, so the panel is gone. The 5 extra frames
    // absorb the rounding of the divisions.
    const int frames = static_cast<int>(view.HideAfter / testsupport::HeadlessGame::FrameTime);
    ASSERT_EQ(scanner->Activate(), DungeonScannerAbility::Cooldown);
    game->Frames(frames / 2);
    ASSERT_EQ(scanner->Activate(), DungeonScannerAbility::Cooldown);
    game->Frames(frames / 2 + 5);
    EXPECT_TRUE(view.Owner().ActiveSelf()) << "the second scan started its time again";
    game->Frames(frames / 2);
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

} // namespace
} // namespace durnhold
