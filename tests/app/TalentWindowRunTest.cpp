// The talent tree window in a run: three branches without tabs, select then buy, a talent that needs a
// damaged hull, a consumable bought again after 350 ms, the free-purchase cheat, a secret talent shown once
// schemed, the touch layer hidden while the window is open, and the tutorial's box under it.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/screens/talents/TalentBranchUI.h"
#include "game/screens/talents/TalentIconUI.h"
#include "game/screens/talents/TalentTierUI.h"
#include "game/screens/talents/TalentWindow.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/tutorial/message/TutorialMessage.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/WindowsPool.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Each test starts a fresh run with the talent window already open and works on icons found by
// branch, row and column. Presses are sent to the icons as select events, so selecting and buying
// are tested without a pointer, while the last test casts a ray through the laid-out UI to see
// what a pointer would hit. Opening and closing go through the windows aggregator, followed by 20
// frames to get past its lock. The columns exist only while the window is open, so icons must be
// looked up again after it is reopened.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string NewRunScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input";

class TalentWindowRunTest : public ::testing::Test {
protected:
    // A failed assert here skips the test's body, but TearDown still runs. The scene's name is
    // tested first so that the session is not resolved before the run's scene is active. The
    // window is searched for after it has been opened and given time to settle.
    void SetUp() override
    {
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        game = std::make_unique<testsupport::HeadlessGame>(Content, NewRunScript);
        game->Boot();
        ASSERT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Game" && game->Resolve<durnhold::SessionEntitiesInitable>().IsInited(); },
                                   3000));
        run = game->Scenes().Find("Game");
        durnhold::WindowsAggregator::SetWindow("talents", false);
        game->Frames(20); // past the 300 ms lock
        window = run->FindFirst<durnhold::TalentWindow>();
        ASSERT_NE(window, nullptr);
    }
    // The cheat flag sits in shared settings, so it is cleared here, where a failed assert in a
    // test cannot skip it, and before the game is destroyed. Otherwise the next test could start
    // with free purchases.
    void TearDown() override
    {
        if (auto* cheats = durnhold::ShortAccess::Cheats())
            cheats->freeForSaleAtRuntime = false;
        game.reset();
        engine::input::InputSystem::Main().Reset();
    }
    // The icon of branch b (0-based), row r, column c (1-based).
    durnhold::TalentIconUI* Icon(size_t b, int r, int c)
    {
        durnhold::TalentBranchUI* branch = window->Branch(b);
        durnhold::TalentTierUI* tier = branch ? branch->Tier(r) : nullptr;
        return tier ? tier->IconAt(c) : nullptr;
    }
    durnhold::SpiderEntity& Spider() { return run->Context()->Resolve<durnhold::SpiderEntity>(); }
    // What a press does depends on the window's selection: on an unselected icon it selects, on
    // the selected one it tries to buy.
    void Press(durnhold::TalentIconUI& icon) { icon.InvokeSelectEvent(); }

    // The folder is declared before the game and so outlives it. The two raw pointers below belong
    // to the game's scene and are valid only until the game is reset.
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    durnhold::TalentWindow* window = nullptr;
};

TEST_F(TalentWindowRunTest, ThreeBranchesShowSideBySideWithoutTabsAndTheTouchLayerHidesWhileOpen)
{
    EXPECT_EQ(window->BranchCount(), 3u);
    EXPECT_FALSE(durnhold::TouchControls::Active) << "hidden while the talent window is open";
    EXPECT_TRUE(window->CanSwitchTab());
    // The call must be harmless without tabs: no switch begins and the current tab reads 1.
    window->NextTab();
    EXPECT_FALSE(window->IsTabSwitching());
    EXPECT_EQ(window->CurrentTab(), 1);
    durnhold::WindowsAggregator::CloseWindow("talents");
    game->Frames(20);
    EXPECT_TRUE(durnhold::TouchControls::Active) << "back once it closed";
    EXPECT_EQ(window->BranchCount(), 0u) << "the columns go with the window";
}

TEST_F(TalentWindowRunTest, TheFirstPressSelectsTheSecondBuysAndATalentNeedingDamageWaitsForIt)
{
    engine::ScopedCapture log;
    durnhold::TalentIconUI* hull = Icon(0, 1, 2);
    ASSERT_NE(hull, nullptr);
    ASSERT_NE(hull->Talent(), nullptr);
    EXPECT_EQ(hull->Talent()->AssetName(), "ReinforcedHull");
    Press(*hull);
    EXPECT_EQ(window->SelectedTalentIcon(), hull);
    EXPECT_FALSE(hull->IsBought()) << "a first press only selects";
    Press(*hull);
    EXPECT_TRUE(hull->IsBought());
    EXPECT_EQ(log->Count("Talent ReinforcedHull bought"), 1u);
    // No frame has run since the purchase, so the icons it unlocks must have been refreshed within
    // the buying press.
    durnhold::TalentIconUI* plates = Icon(0, 2, 1);
    ASSERT_NE(plates, nullptr);
    EXPECT_TRUE(plates->IsAvailable()) << "buying refreshed what it unlocks";

    durnhold::TalentIconUI* repair = Icon(1, 1, 2); // consumable, needs a damaged hull, costs 3 iron
    ASSERT_NE(repair, nullptr);
    auto& wallet = run->Context()->Resolve<durnhold::PlayerWalletEntity>();
    const durnhold::ResourceTag* iron = repair->Talent()->Cost.at(0).Resource->ResourceTag;
    // Ten iron covers two repairs with some left over: 10 - 3 = 7 after the first, 7 - 3 = 4 after
    // the second.
    wallet.Set(iron, 10);
    Press(*repair);
    // The second press is the buying one, and it is refused for the full hull although the iron is
    // there.
    Press(*repair);
    EXPECT_FALSE(repair->IsBought()) << "the hull is full";
    durnhold::HealthChangeContext hit;
    hit.Delta = -50.0f;
    Spider().HealthInternal().Change(hit);
    // One press is enough, because the refused purchase left the icon selected.
    Press(*repair);
    EXPECT_TRUE(repair->IsBought());
    EXPECT_EQ(wallet[iron], 7);
    // A frame is 20 ms here, so the first check falls at 200 ms, inside the 350 ms wait, and the
    // second at 400 ms, after it.
    game->Frames(10); // 200 ms
    EXPECT_TRUE(repair->IsBought());
    game->Frames(10); // past 350 ms
    EXPECT_FALSE(repair->IsBought()) << "a consumable can be bought again";
    // The icon is still selected, so a single press buys. The hull must still be damaged after the
    // first repair, so the earlier hit has to be large enough for two.
    Press(*repair);
    EXPECT_EQ(wallet[iron], 4) << "and pays again";
}

TEST_F(TalentWindowRunTest, TheFreePurchaseCheatPaysNothingAndASecretTalentShowsOnceSchemed)
{
    durnhold::TalentIconUI* plates = Icon(0, 2, 1);
    ASSERT_NE(plates, nullptr);
    EXPECT_FALSE(plates->CanPurchase()) << "an empty wallet";
    auto* cheats = durnhold::ShortAccess::Cheats();
    ASSERT_NE(cheats, nullptr);
    // Only the flag changes between the two checks, with the wallet still empty and no frame run.
    cheats->freeForSaleAtRuntime = true;
    EXPECT_TRUE(plates->CanPurchase());

    // Either form of hidden is accepted: no icon at that place, or an icon without a talent.
    EXPECT_EQ(Icon(1, 3, 2) == nullptr || Icon(1, 3, 2)->Talent() == nullptr, true) << "the secret welders are hidden";
    durnhold::TalentDescription* schemed = nullptr;
    // The pointer is filled in by the call with the talent that was schemed, and staying null
    // means none was.
    run->Context()->Resolve<durnhold::TalentInjector>().ApplyScheme(schemed);
    ASSERT_NE(schemed, nullptr);
    // The columns are built anew on opening, so the schemed talent is looked for after a close and
    // a reopen.
    durnhold::WindowsAggregator::CloseWindow("talents");
    game->Frames(20);
    durnhold::WindowsAggregator::SetWindow("talents", false);
    game->Frames(20);
    durnhold::TalentIconUI* welders = Icon(1, 3, 2);
    ASSERT_NE(welders, nullptr);
    ASSERT_NE(welders->Talent(), nullptr);
    EXPECT_EQ(welders->Talent()->AssetName(), "NanoWelders");
}

// Counts the object itself as inside, then climbs through its parents. A null object gives false.
bool Within(const engine::SceneObject* object, const engine::SceneObject& root)
{
    for (; object; object = object->Parent())
        if (object == &root)
            return true;
    return false;
}

// The welcome box, not yet confirmed, is part of the run the window covers: the window is drawn over it and
// a press on the box's button reaches the window, and the box is back on top once the window has closed.
TEST_F(TalentWindowRunTest, TheTutorialsBoxStaysUnderTheOpenWindowAndComesBackWhenItCloses)
{
    durnhold::TutorialMessage* box = run->FindFirst<durnhold::TutorialMessage>();
    ASSERT_NE(box, nullptr) << "the welcome box waits for its confirmation";
    engine::SceneObject* button = box->Owner().FindChild("Background/Apply");
    ASSERT_NE(button, nullptr);
    auto* canvas = button->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    engine::ui::UiSystem ui;
    // What a press at the centre of the box's button finds on top.
    auto topAtButton = [&]() -> engine::SceneObject* {
        // Layout runs before the rectangle is read, so each call sees current positions. The
        // centre is in canvas space and is converted to screen space for the ray: a rectangle at x
        // 100 with width 40 is hit at canvas x 120.
        ui.Layout(engine::Application::HeadlessWidth, engine::Application::HeadlessHeight);
        const engine::Rect r = button->GetComponent<engine::ui::RectTransform>()->GetRect();
        engine::ui::Graphic* hit = ui.Raycast(canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
        return hit ? &hit->Owner() : nullptr;
    };
    const engine::SceneObject* windowObject = &window->Owner();
    engine::SceneObject* top = topAtButton();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Within(top, *windowObject)) << top->Name() << " is on top of the talent window";
    durnhold::WindowsAggregator::CloseWindow("talents");
    game->Frames(20);
    top = topAtButton();
    ASSERT_NE(top, nullptr);
    // The ray may hit a graphic nested in the button, such as a label, so anything within the
    // button counts.
    EXPECT_TRUE(Within(top, *button)) << top->Name() << " is on top of the box's button";
}

} // namespace
