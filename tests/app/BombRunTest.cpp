// A run with the bomb, unlocked as a found relic does: the blasting charge reaches the machine, the relic window
// shows it and is confirmed; the bomb hatch opens on the Spider, a bomb pulled out and dropped in the cave
// counts down and turns every block cell within its radius into a free cell (9) of the world model.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/abilities/gadgets/BombAbility.h"
#include "game/abilities/gadgets/BombDescription.h"
#include "game/abilities/gadgets/BombEntity.h"
#include "game/abilities/gadgets/BombView.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/relics/RelicNotifier.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Built from a compile-time source path, so the test does not depend on the working directory.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";

TEST(BombRun, TheRelicWindowUnlocksTheBombAndABombDroppedInTheCaveFreesTheCellsInItsRadius)
{
    // Declared before the game, so the folder outlives it: locals are destroyed in reverse order.
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    // The input system is shared by the whole process. It is reset here as well as at the end,
    // because a failed ASSERT leaves the test before the last line.
    engine::input::InputSystem::Main().Reset();
    // Capturing starts before the game is built, so errors logged during boot and loading count in
    // the final check too.
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, [](engine::AppOptions& o) { o.seed = 7; });
    game.Boot();
    game.Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited() && game.ActiveName() == "Game"; }, 3000));
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
    auto& player = run->Context()->Resolve<durnhold::PlayerEntity>();
    auto* bomb = player.GetAbility<durnhold::BombAbility>();
    ASSERT_NE(bomb, nullptr);
    auto* description = dynamic_cast<durnhold::BombDescription*>(bomb->AbilityDescription());
    ASSERT_NE(description, nullptr);
    EXPECT_FALSE(description->IsUnlocked()) << "every run starts with the bomb locked";

    // The blasting charge reaches the machine, as the vacuum unloads a relic there.
    const durnhold::RelicsSettings* relics = durnhold::ShortAccess::Relics();
    ASSERT_NE(relics, nullptr);
    const durnhold::DraggingRelicDescription* charge = nullptr;
    // The relic is found by comparing its Ability pointer with the bomb's own description, so the
    // test does not depend on the relic's name or place in the list.
    for (const auto& entry : relics->Abilities)
        if (entry.Relic && entry.Relic->Ability == description)
            charge = entry.Relic;
    ASSERT_NE(charge, nullptr) << "a relic unlocks the bomb";
    durnhold::ResourceEntity relicItem(charge, nullptr);
    run->Context()->Resolve<durnhold::ScrapProvider>().NotifyScrap(&relicItem);
    auto* notifier = run->FindFirst<durnhold::RelicNotifier>(true);
    ASSERT_NE(notifier, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return notifier->IsShowing(); }, 200)) << "the relic window shows the charge";
    engine::SceneObject* confirm = run->Find("RelicWindow/Panel/Confirm");
    ASSERT_NE(confirm, nullptr);
    confirm->GetComponent<engine::ui::Button>()->OnClick.Raise();
    // No frame is stepped after the click, so closing the window and unlocking the bomb both have
    // to happen within the click handler.
    EXPECT_FALSE(notifier->IsShowing());
    EXPECT_TRUE(description->IsUnlocked());
    ASSERT_TRUE(game.RunUntil([&] { return !bomb->Bombs().empty(); }, 10)) << "the hatch makes a bomb at once";
    ASSERT_NE(bomb->View(), nullptr);
    EXPECT_TRUE(bomb->View()->GetBool(durnhold::BombAbility::Open));

    // Pulled out and dropped a little way into the cave, among its blocks.
    durnhold::DungeonBranchEntity* branch = world.CurrentBranch();
    ASSERT_NE(branch, nullptr);
    ASSERT_NE(branch->Metadata(), nullptr);
    const engine::Vec2 enter = branch->EnterPosition();
    const engine::Vec2 at{enter.x + 2.0f, enter.y};
    // The metadata is indexed from the branch's start cell, so subtracting this origin turns a
    // world cell into an index. With an origin of (10, -4) and a centre of (13, -2), the offset
    // (1, 0) gives index (4, 2).
    const engine::Vec3Int origin = branch->GetCellPosition({branch->StartPosition().x, branch->StartPosition().y, 0.0f});
    const engine::Vec3Int centre = branch->GetCellPosition({at.x, at.y, 0.0f});
    const int radius = static_cast<int>(std::trunc(bomb->ExplosionRadius()));
    ASSERT_GE(radius, 1);
    // A reference, not a copy: the checks at the end must read the cells as the blast left them.
    const auto& cells = branch->Metadata()->Blocks;
    std::vector<engine::Vec2Int> inRadius;
    int blocksBefore = 0;
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const int x = centre.x + dx - origin.x, y = centre.y + dy - origin.y;
            // The circle is strict: with radius 2, the offset (1, 1) gives 2 < 4 and counts, while
            // (2, 0) gives 4 and is left out. The Contains test keeps the later At calls within
            // the grid.
            if (dx * dx + dy * dy >= radius * radius || !cells.Contains(x, y))
                continue;
            // Cells for which the branch gives no block are not expected to change, so they stay
            // out of the list.
            std::shared_ptr<durnhold::BlockEntity> block;
            if (!branch->TryGetBlock({centre.x + dx, centre.y + dy, 0}, block, true))
                continue;
            inRadius.push_back({x, y});
            // Cells that already hold 9 are listed but not counted. The count must be above 0, or
            // the final loop could pass without any blast.
            blocksBefore += cells.At(x, y) != 9 ? 1 : 0;
        }
    ASSERT_GT(blocksBefore, 0) << "breakable blocks stand round the drop point";

    durnhold::BombEntity* dropped = bomb->Bombs().front();
    durnhold::BombView* view = dropped->View();
    dropped->PushOut({at.x, at.y, 0.0f}, 0.001f);
    // The bomb is pinned to the drop point: position set, no gravity, no velocity. If it drifted
    // before going off, the blast would be centred on another cell than the one inRadius was
    // collected around.
    view->Owner().SetPosition(at);
    view->Ridigbody()->SetGravityScale(0.0f);
    view->Ridigbody()->SetVelocity({});
    ASSERT_TRUE(game.RunUntil([&] { return dropped->IsCountingDown(); }, 10)) << "free outside the Spider, it arms";
    // The limit is the fuse time in frames of 0.02 s plus 20 spare ones: a fuse of 3 s would allow
    // 150 + 20 frames. The pointers dropped and view are not used after this wait, as the ability
    // no longer lists the bomb.
    ASSERT_TRUE(game.RunUntil([&] { return bomb->Bombs().empty(); }, static_cast<int>(description->TimeToExplosion / 0.02f) + 20));

    for (const engine::Vec2Int cell : inRadius) {
        SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
        EXPECT_EQ(cells.At(cell.x, cell.y), 9) << "the blast freed the cell";
    }
    // Runs on for a while so that errors logged in the frames after the blast are counted as well.
    game.Frames(30);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
