// A run from the menu in which the combine core is found: granted as the relic window grants it, the Spider
// docks at its entrance from the keyboard, B opens the construction window round the Spider with the game
// paused, a mouse click on the combine's card builds it beside the entrance and pays its price, and a minute
// later the combine's first credit arrives in the wallet under its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/replicators/ReplicatorsAbility.h"
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/abilities/wallet/BeautyPickupUI.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/screens/replicators/ConstructionsUI.h"
#include "game/screens/replicators/ReplicatorUI.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/loot/ResourceSettings.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// One headless run is taken through a purchase and its first payout, with keys and clicks queued
// as input and the results read from the run's own objects. The Spider, world, wallet and clock
// are resolved once from the Game scene's context and then show their state as frames pass.
// Docking has to come before the window, which B does not open earlier. The payout is timed only
// after the window has closed and the pause has ended, against a wallet count taken after the
// price was paid.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string NewRunScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input";

TEST(ReplicatorBuildRun, TheCombineCoreUnlocksTheWindowATapBuildsAndAMinuteLaterTheCreditArrives)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    auto& input = engine::input::InputSystem::Main();
    input.Reset();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, NewRunScript);
    game.Boot();
    // The scene's name is tested first, so the session is not asked for its state while another
    // scene is active.
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Game" && game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); },
                              3000));
    engine::Scene* run = game.Scenes().Find("Game");
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
    auto& wallet = run->Context()->Resolve<durnhold::PlayerWalletEntity>();
    auto& time = run->Context()->Resolve<durnhold::TimeEntity>();
    auto* ability = run->Context()->Resolve<durnhold::PlayerEntity>().GetAbility<durnhold::ReplicatorsAbility>();
    ASSERT_NE(ability, nullptr);
    // A keyboard is added only when none is present, so the queued keys do not meet a second one.
    if (!input.FirstDevice(engine::input::DeviceLayout::Keyboard))
        input.AddDevice(engine::input::DeviceLayout::Keyboard, "Scripted Keyboard");
    // Press and release are each followed by two frames, so the game sees the control down before
    // it goes up. An ASSERT in here returns from the lambda only; a path that does not parse is
    // recorded as a failure and the test goes on.
    auto press = [&](const char* path) {
        const auto control = engine::input::InputControlPath::Parse(path);
        ASSERT_TRUE(control);
        input.QueueValue(*control, {1.0f, 0.0f});
        game.Frames(2);
        input.QueueValue(*control, {0.0f, 0.0f});
        game.Frames(2);
    };

    // The relic found in the wall, granted as the relic window grants it.
    auto* relic = game.Game().Assets()->Load<durnhold::DraggingRelicDescription>("World/Relics/CombineCore");
    ASSERT_NE(relic, nullptr);
    ASSERT_NE(relic->Ability, nullptr);
    run->Context()->Resolve<durnhold::IRelicGrants>().GrantAbility(*relic->Ability);
    // The relic's ability is held by a more general type; the cast gives null for another kind of
    // ability, which the next check catches.
    auto* combine = dynamic_cast<durnhold::ReplicatorDescription*>(relic->Ability);
    ASSERT_NE(combine, nullptr);
    ASSERT_EQ(ability->AvailibleReplicators().size(), 1u);

    press("<Keyboard>/b");
    EXPECT_FALSE(ability->IsWindowOpened()) << "not before the Spider docks";
    ASSERT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::CanDocking);
    press("<Keyboard>/r");
    ASSERT_TRUE(game.RunUntil([&] { return spider.CurrentStatus() == durnhold::SpiderStatus::Immobilized; }, 600)) << "docked";
    ASSERT_TRUE(ability->CanBuild());

    const auto& price = combine->BuildCosts.at(0);
    // Each resource gets its cost plus 2, so one payment leaves exactly 2: a cost of 5 gives 7,
    // then 2. A second payment or a missed one would show as another number.
    for (const durnhold::ResouceData& cost : price)
        wallet.Set(cost.Resource->ResourceTag, cost.Value + 2);
    press("<Keyboard>/b");
    ASSERT_TRUE(ability->IsWindowOpened());
    // The pause and the card's place are read some frames after the opening, not at once.
    game.Frames(20);
    EXPECT_TRUE(time.IsPaused());
    auto* window = run->FindFirst<durnhold::ConstructionsUI>();
    ASSERT_NE(window, nullptr);
    durnhold::ReplicatorUI* card = window->Card(combine);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->CanBuy());

    // A click on the middle of the card.
    auto* canvas = window->Owner().GetComponent<engine::ui::Canvas>();
    auto* rect = card->Owner().GetComponent<engine::ui::RectTransform>();
    // The rectangle is only worth reading once layout has placed it; the click is computed from
    // it.
    ASSERT_TRUE(rect->IsPlaced());
    const engine::Rect r = rect->GetRect();
    // For a card at x 100 with width 40 the middle is 120 in canvas units. The mouse position is
    // queued in screen units, hence the conversion.
    const engine::Vec2 middle = canvas->CanvasToScreen({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
    input.QueueValue(*engine::input::InputControlPath::Parse("<Mouse>/position"), middle);
    // The pointer's move is taken in before the button goes down, so the press lands on the card.
    game.Frames(2);
    press("<Mouse>/leftButton");
    ASSERT_EQ(ability->Combine().ReplicatorCount(), 1) << "the click built it";
    for (const durnhold::ResouceData& cost : price)
        EXPECT_EQ(wallet[cost.Resource->ResourceTag], 2) << "paid once";
    const engine::Vec2 enter = world.CurrentBranch()->EnterPosition();
    // The combine stands half a unit to the left of the entrance: an entrance at x 10 puts it at
    // 9.5.
    EXPECT_FLOAT_EQ(ability->Combine().Replicators()[0]->Position().x, enter.x - 0.5f);
    ASSERT_TRUE(game.RunUntil([&] { return !ability->IsWindowOpened(); }, 100)) << "the build closed the window";
    ASSERT_TRUE(game.RunUntil([&] { return !time.IsPaused(); }, 100));

    auto& resources = run->Context()->Resolve<durnhold::ResourceSettings>();
    const durnhold::ResourceTag* common = resources.Common()->ResourceTag;
    // Counted after the purchase, so the price paid cannot hide or distort the credit.
    const int before = wallet[common];
    // With a start of 100, the wallet must be unchanged when the clock reaches 159, and the credit
    // may come at 160 at the earliest.
    const double built = engine::Time::TimeSinceLevelLoad();
    ASSERT_TRUE(game.RunUntil([&] { return engine::Time::TimeSinceLevelLoad() >= built + 59.0; }, 4000));
    EXPECT_EQ(wallet[common], before) << "nothing before the minute";
    // The wait ends as soon as the wallet rises, so the popup is looked up right as the credit
    // arrives.
    ASSERT_TRUE(game.RunUntil([&] { return wallet[common] > before; }, 300)) << "the credit arrives";
    EXPECT_GE(engine::Time::TimeSinceLevelLoad(), built + 60.0);
    auto* popup = run->FindFirst<durnhold::BeautyPickupUI>();
    ASSERT_NE(popup, nullptr);
    auto* changer = popup->Owner().GetComponentInChildren<durnhold::LocalizedCanvasText>();
    ASSERT_NE(changer, nullptr);
    // The text's id is compared with the name's term, not with displayed words, so the check does
    // not depend on the language.
    EXPECT_EQ(changer->Id, combine->Name.Term()) << "under the combine's name";
    // The wait accepted any rise; this pins the amount, so 12 before must be 17 now.
    EXPECT_EQ(wallet[common], before + 5);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    input.Reset();
}

} // namespace
