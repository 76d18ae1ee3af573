// The talent window with five branches: the tabs move the content 420 a step between 1 and 3, the tips show
// beside the view, and a talent below row 1 or outside its row is skipped with an error naming it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/screens/talents/TalentBranchUI.h"
#include "game/screens/talents/TalentIconUI.h"
#include "game/screens/talents/TalentTierUI.h"
#include "game/screens/talents/TalentWindow.h"
#include "engine/di/Container.h"
#include "tests/game/screens/ScreensFixture.h"

namespace durnhold::screenstest {
namespace {

// The fixture is itself the talent container handed to the injector: Talents() returns the list
// that Add fills, and SetTalent does nothing because these tests equip no talent.
class TalentTabsTest : public ScreensTest, public ITalentContainer {
protected:
    void SetUp() override
    {
        // The registry is a member, so the global pointer is set for each test and cleared again
        // in TearDown, before the member is destroyed.
        engine::assets::AssetRegistry::SetMain(&assets);
        RegisterGameAssetTypes(assets);
        // Builds five branches, each with talents in columns 1, 2 and 3 of row 1. With three
        // branches in view at a time, that leaves 5 - 3 + 1 = 3 tabs.
        for (int b = 0; b < 5; ++b) {
            auto branch = std::make_unique<BranchDescription>();
            branch->Status = true;
            for (int i = 0; i < 3; ++i)
                Add(*branch, i + 1, 1);
            // The tree keeps a raw pointer while branches owns the object. The pointer has to be
            // taken before the move on the next line empties the unique_ptr.
            tree.Branches.push_back(branch.get());
            branches.push_back(std::move(branch));
        }
        injector = std::make_unique<TalentInjector>(tree);
        ITalentContainer* containers[] = {this};
        injector->ImplementContainers(containers);
        // Both bindings refer to members of the fixture and are in place before the factory
        // receives the container.
        container.Bind<InjectedCreatingPrefabsFactory>().FromExisting(&factory);
        container.Bind<TalentInjector>().FromExisting(injector.get());
        factory.Inject(container);
    }
    void TearDown() override { engine::assets::AssetRegistry::SetMain(nullptr); }
    // Adds one unlocked talent and returns it. The position is stored as column, then row.
    // Ownership goes to talents, while the branch and list keep raw pointers; these stay valid
    // when the vectors grow, since only the unique_ptrs move.
    TalentDescription& Add(BranchDescription& branch, int column, int row)
    {
        auto talent = std::make_unique<TalentDescription>();
        talent->IsLocked = false;
        branch.Talents.push_back({talent.get(), {column, row}, {}, {}});
        list.push_back(talent.get());
        talents.push_back(std::move(talent));
        return *talents.back();
    }
    // Builds the window from its real template with this container, then runs 20 frames of 0.02 s,
    // 0.4 s in all, before handing it over. Talents a test wants to see handled are added before
    // this call.
    TalentWindow& Open()
    {
        const auto* templ = assets.Load<engine::templates::Template>("Templates/Windows/Talents");
        engine::SceneObject& o = engine::templates::Instantiate(*templ, *scene, nullptr, &container);
        Frames(20, 0.02f);
        return *o.GetComponent<TalentWindow>();
    }
    const std::vector<TalentDescription*>& Talents() const override { return list; }
    void SetTalent(TalentDescription&) override {}

    engine::assets::AssetRegistry assets{DURNHOLD_SOURCE_DIR "/content"};
    std::vector<std::unique_ptr<TalentDescription>> talents;
    std::vector<TalentDescription*> list;
    std::vector<std::unique_ptr<BranchDescription>> branches;
    TalentTreeDescription tree;
    std::unique_ptr<TalentInjector> injector;
    engine::di::Container container{"Talents"};
    InjectedCreatingPrefabsFactory factory;
};

// A tip that does not exist counts as not shown. Only the tip's own active flag is read, so an
// inactive parent makes no difference.
bool TipShown(TalentBranchUI& branch, const char* tip)
{
    engine::SceneObject* o = branch.Owner().FindChild(tip);
    return o && o->ActiveSelf();
}

TEST_F(TalentTabsTest, FiveBranchesTabBetweenOneAndThreeByFourHundredTwenty)
{
    TalentWindow& window = Open();
    ASSERT_EQ(window.BranchCount(), 5u);
    auto* content = window.Owner().FindChild("Panel/Content")->GetComponent<engine::ui::RectTransform>();
    const float start = content->AnchoredPosition.x;
    // Tabs count from 1 and branches from 0, so tab 1 shows branches 0 to 2 with branch 1 in the
    // middle, and the next tip sits on branch 2.
    EXPECT_EQ(window.CurrentTab(), 1);
    EXPECT_TRUE(TipShown(*window.Branch(2), "Next")) << "the next tip on the column after the middle one";
    EXPECT_FALSE(TipShown(*window.Branch(0), "Prev"));
    EXPECT_FALSE(window.Branch(3)->Tier(1)->Owner().ActiveSelf()) << "rows out of view are off";

    window.PrevTab();
    EXPECT_FALSE(window.IsTabSwitching()) << "already at the first tab";
    window.NextTab();
    EXPECT_TRUE(window.IsTabSwitching());
    // Branch 1 is in view on tab 1 and on tab 2 alike, so the running switch alone explains why
    // this press selects nothing.
    TalentIconUI* icon = window.Branch(1)->Tier(1)->IconAt(1);
    icon->InvokeSelectEvent();
    EXPECT_EQ(window.SelectedTalentIcon(), nullptr) << "presses wait for the switch";
    // 30 frames of 0.02 s give the switch 0.6 s to finish; the position is compared only after
    // that.
    Frames(30, 0.02f);
    EXPECT_FALSE(window.IsTabSwitching());
    EXPECT_EQ(window.CurrentTab(), 2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.x, start - 420.0f);
    window.NextTab();
    Frames(30, 0.02f);
    EXPECT_EQ(window.CurrentTab(), 3);
    // Two steps from the start: 2 * 420 = 840.
    EXPECT_FLOAT_EQ(content->AnchoredPosition.x, start - 840.0f);
    window.NextTab();
    Frames(30, 0.02f);
    EXPECT_EQ(window.CurrentTab(), 3) << "never past the last three";
    // Tab 3 shows branches 2 to 4 with branch 3 in the middle, so the same branch 2 that carried
    // the next tip now carries the previous one.
    EXPECT_TRUE(TipShown(*window.Branch(2), "Prev")) << "the previous tip on the column before the middle one";
    EXPECT_FALSE(window.Branch(0)->Tier(1)->Owner().ActiveSelf());
    window.Branch(0)->Tier(1)->IconAt(1)->InvokeSelectEvent();
    EXPECT_EQ(window.SelectedTalentIcon(), nullptr) << "an icon out of view is ignored";
}

TEST_F(TalentTabsTest, TalentsBelowRowOneOrOutsideTheirRowAreSkippedByName)
{
    // The capture has to exist before Open, because the skipped talents are reported while the
    // window is being built.
    engine::ScopedCapture log;
    TalentDescription& low = Add(*branches[0], 1, 0);
    // Column 4 does not fit a row of 3 icons, but row 2 itself is valid. That is why two tiers are
    // expected below: row 1 with its three talents and row 2 without an icon for this one.
    TalentDescription& wide = Add(*branches[0], 4, 2);
    (void)low;
    (void)wide;
    TalentWindow& window = Open();
    EXPECT_TRUE(log->Contains("row 0 is below 1; it is not shown"));
    EXPECT_TRUE(log->Contains("column 4 lies outside its row of 3 icons; it is not shown"));
    EXPECT_EQ(window.Branch(0)->TierCount(), 2u) << "the row was made, the talent left out";
}

} // namespace
} // namespace durnhold::screenstest
