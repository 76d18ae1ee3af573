// A run of the whole game, headless and seeded, drawing with the software back end: the hub's current cave
// branch is built onto the wall's three tile maps behind its fog, its entrance block is broken and the cave
// opens around it, more blocks break into loot, and the frame is written as a PNG.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CellGrid.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

engine::Tilemap& MakeMap(engine::Scene& scene, engine::SceneObject& grid, const char* name, const char* sortingLayer, int order)
{
    engine::SceneObject& o = scene.CreateObject(name, &grid);
    auto& map = o.AddComponent<engine::Tilemap>();
    if (sortingLayer) {
        auto& renderer = o.AddComponent<engine::TilemapRenderer>();
        renderer.SetSortingLayerName(sortingLayer);
        renderer.SetSortingOrder(order);
    }
    return map;
}

TEST(CaveRunScenario, TheHubsBranchIsBuiltBehindItsFogItsEntranceBreaksOpenAndBlocksBreakIntoLoot)
{
    testsupport::TempDir dir;
    const std::string shot = (dir.Path() / "cave.png").string();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content", [&](engine::AppOptions& options) {
        options.seed = 1;
        options.screenshot = shot;
    });
    game.Boot();
    game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
    auto& session = game.Resolve<SessionEntitiesInitable>();
    ASSERT_TRUE(game.RunUntil([&] { return session.IsInited(); }, 600));
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& container = *run->Context();
    auto& worldEntity = container.Resolve<WorldEntity>();
    WorldMetadata* model = worldEntity.Metadata();
    ASSERT_NE(model, nullptr);

    // The hub: the tier spanning row 0; its current branch: the one whose entrance is nearest the hero's row.
    auto hub = std::find_if(model->Tiers.begin(), model->Tiers.end(), [](const TierMetadata& t) { return t.Borders.x <= 0 && t.Borders.y >= 0; });
    ASSERT_NE(hub, model->Tiers.end());
    const TierDescription* hubDescription = nullptr;
    for (const TierDescription* t : worldEntity.Description().Tiers)
        if (t->Name == hub->Name)
            hubDescription = t;
    ASSERT_NE(hubDescription, nullptr);
    BiomeMetadata* current = nullptr;
    for (BiomeMetadata& b : hub->Biomes)
        if (!current || std::abs(b.StartHeight + b.EnterHeight) < std::abs(current->StartHeight + current->EnterHeight))
            current = &b;
    ASSERT_NE(current, nullptr);
    const BiomeSpawnSettings* spawn = nullptr;
    for (const BiomeSpawnSettings& s : hubDescription->Biomes)
        if (s.Biome && s.Biome->Name == current->Name)
            spawn = &s;
    ASSERT_NE(spawn, nullptr);

    // The wall's grid and maps, as the wall makes them for a run.
    engine::SceneObject& grid = run->CreateObject("Grid");
    grid.AddComponent<engine::CellGrid>();
    engine::Tilemap& world = MakeMap(*run, grid, "WorldCollision", nullptr, 0);
    world.Owner().SetLayer(15);
    world.Owner().AddComponent<engine::TilemapCollider>();
    engine::Tilemap& background = MakeMap(*run, grid, "Background", "Wow", -10);
    engine::Tilemap& decoration = MakeMap(*run, grid, "Decoration", "Tilemap", 0);

    DungeonBranchEntity::LevelResources loot;
    DungeonBranchEntity branch(loot, {0.5f, current->StartHeight + 0.5f, 0.0f}, nullptr, &container.Resolve<InjectedCreatingPrefabsFactory>(),
                               worldEntity.Description().TransparentTile, &world, &background, &decoration);
    branch.InitMeta(*current, *spawn);
    branch.SetHero(container.Resolve<PlayerEntity>().HeroEntity());
    BuildPacing::SetBudget(BuildPacing::LoadingBudget);
    auto build = branch.Init({});
    ASSERT_TRUE(game.RunUntil([&] { return build.IsCompleted(); }, 3000));
    BuildPacing::SetBudget(BuildPacing::PlayBudget);
    ASSERT_TRUE(branch.IsInit());
    EXPECT_GT(branch.Blocks().size(), 100u);

    // Everything is fogged until the hero comes near; the entrance block stands closed.
    const engine::Vec3Int enter = branch.GetCellPosition({branch.EnterPosition().x, branch.EnterPosition().y, 0.0f});
    std::shared_ptr<BlockEntity> door;
    ASSERT_TRUE(branch.TryGetBlock(enter, door, true));
    const engine::Vec3Int inside = enter + engine::Vec3Int{2, 0, 0};
    std::shared_ptr<BlockEntity> deeper;
    const bool hasDeeper = branch.TryGetBlock(inside, deeper, true);
    if (hasDeeper) {
        EXPECT_FALSE(deeper->IsVisible());
    }

    // Break the door from the wall's side: the fog opens around it.
    const engine::Vec2 hitter{branch.EnterPosition().x - 1.5f, branch.EnterPosition().y};
    door->TakeDamage(door->CurrentHealth(), hitter, nullptr);
    EXPECT_FALSE(branch.TryGetBlock(enter, door, false));
    EXPECT_EQ(current->Blocks.At(0, current->EnterHeight), 9);
    std::shared_ptr<BlockEntity> next;
    ASSERT_TRUE(branch.TryGetBlock(enter + engine::Vec3Int{1, 0, 0}, next, false));
    EXPECT_TRUE(next->IsVisible()) << "the block behind the door is revealed";

    // Dig a short tunnel in, taking the loot as it falls out.
    int broken = 0;
    for (int x = 1; x <= 5; ++x) {
        std::shared_ptr<BlockEntity> b;
        if (!branch.TryGetBlock(enter + engine::Vec3Int{x, 0, 0}, b, true))
            continue;
        b->TakeDamage(b->CurrentHealth(), hitter, nullptr);
        const auto& items = b->GetResource({hitter.x, hitter.y, 0.0f}, 0);
        loot.insert(loot.end(), items.begin(), items.end());
        ++broken;
    }
    EXPECT_GT(broken, 0);
    // The ore in the tunnel's floor, and a crack in the first block beside it that takes more than one hit.
    size_t items = 0;
    bool crackedOne = false;
    for (int x = 1; x <= 8; ++x) {
        std::shared_ptr<BlockEntity> b;
        if (branch.TryGetBlock(enter + engine::Vec3Int{x, -1, 0}, b, true) && b->ContainsResource() && b->IsVisible()) {
            b->TakeDamage(b->CurrentHealth(), hitter, nullptr);
            const auto& made = b->GetResource({hitter.x, hitter.y, 0.0f}, 0);
            loot.insert(loot.end(), made.begin(), made.end());
            items += made.size();
        }
        if (!crackedOne && branch.TryGetBlock(enter + engine::Vec3Int{x, 1, 0}, b, true) && b->CurrentHealth() > 1 && b->IsVisible()) {
            b->TakeDamage(1, hitter, nullptr);
            crackedOne = b->BreakableView() && b->BreakableView()->ActiveSelf();
        }
    }
    EXPECT_GT(items, 0u) << "ore lay in the tunnel's floor";
    if (IUnitEntity* hero = container.Resolve<PlayerEntity>().HeroEntity())
        hero->SetPosition(hitter);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->SetOrthographicSize(7.0f);
        camera->SetPosition({branch.EnterPosition().x + 6.0f, branch.EnterPosition().y});
    }
    game.Frames(40); // the loot falls, the ruins crumble away
    for (int i = 0; i < 2; ++i) {
        branch.Tick();
        if (engine::Camera* camera = engine::Camera::Main())
            camera->SetPosition({branch.EnterPosition().x + 6.0f, branch.EnterPosition().y});
        game.Frames(1);
    }
    ASSERT_TRUE(game.App().Render().SavePng(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    if (const char* keep = std::getenv("DURNHOLD_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);

    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    branch.Dispose();
    for (const auto& item : loot)
        item->Dispose();
}

} // namespace
} // namespace durnhold
