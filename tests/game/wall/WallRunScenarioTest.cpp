// A run of the whole game, headless: the hero at the current branch's entrance, a block broken, a trip up a
// tier and back through the real tier-change lines, and a second crossing while the tier above still builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/hero/PlayerEntity.h"
#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

class WallRunScenario : public ::testing::Test {
protected:
    WallRunScenario() : app(Options(data))
    {
        engine::DataFolder::SetPath(data.Path());
        app.Start();
        game.Boot(app);
    }
    ~WallRunScenario() override
    {
        BuildPacing::SetBudget(BuildPacing::PlayBudget);
        game.Shutdown(app);
        app.Stop();
    }
    static engine::AppOptions Options(const testsupport::TempDir& dir)
    {
        engine::AppOptions options;
        options.headless = true;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        options.screenshot = (dir.Path() / "unused.png").string(); // the software surface, for the picture below
        options.seed = 7;
        return options;
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            app.RunFrame();
        return done();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            app.RunFrame();
    }
    static bool Built(const TierEntity* tier)
    {
        if (!tier || !tier->IsInited())
            return false;
        // Story rooms stand beside the cave branches and are never marked built.
        std::size_t caves = 0;
        for (const auto& branch : tier->Branches()) {
            if (dynamic_cast<const StoryDungeonBranchEntity*>(branch.get()))
                continue;
            ++caves;
            if (!branch->IsInit())
                return false;
        }
        return caves == tier->Tier().Biomes.size();
    }
    // The hero passes through a line: into it, then out beyond it by a few units.
    void Cross(IUnitEntity& hero, Trigger& line, float direction)
    {
        const engine::Vec2 at = line.Owner().Position();
        hero.SetPosition({-2.0f, at.y});
        Frames(3);
        hero.SetPosition({-2.0f, at.y + direction * 3.0f});
        Frames(3);
    }
    int Alive(const std::string& name)
    {
        int count = 0;
        for (const auto& scene : app.Scenes().Loaded())
            for (engine::SceneObject* root : scene->Roots())
                if (root->Name() == name && !root->IsDestroyed())
                    ++count;
        return count;
    }

    testsupport::TempDir data;
    engine::Application app;
    DurnholdGame game;
};

TEST_F(WallRunScenario, ABrokenBlockStaysBrokenAfterATripUpATierAndBackAndASecondCrossingCancelsTheBuild)
{
    engine::ScopedCapture log;
    game.ProjectContainer()->Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
    auto& session = game.ProjectContainer()->Resolve<SessionEntitiesInitable>();
    ASSERT_TRUE(RunUntil([&] { return session.IsInited(); }, 3000));
    engine::Scene* run = app.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    WorldEntity& world = run->Context()->Resolve<WorldEntity>();
    IUnitEntity* hero = run->Context()->Resolve<PlayerEntity>().HeroEntity();
    ASSERT_NE(hero, nullptr);
    WallEntity& wall = *world.Wall();
    TierEntity* hub = wall.CurrentTier();
    ASSERT_EQ(hub->Tier().Name, "Hub");
    ASSERT_TRUE(Built(hub)) << "the run comes up with its whole starting tier";

    // The hero at the current branch's entrance: the fog opens around it, the branch behind stays hidden.
    DungeonBranchEntity* branch = world.CurrentBranch();
    ASSERT_NE(branch, nullptr);
    const engine::Vec2 entrance = branch->EnterPosition();
    hero->SetPosition({entrance.x - 1.5f, entrance.y});
    if (engine::Camera* camera = engine::Camera::Main())
        camera->Owner().SetPosition({entrance.x + 2.0f, entrance.y}); // nothing follows the hero yet
    Frames(30);
    const auto picture = std::filesystem::temp_directory_path() / "durnhold-wall-entrance.png";
    ASSERT_TRUE(app.Render().SavePng(picture.string()));
    std::cout << "the hero at the entrance: " << picture.string() << "\n";

    // A block next to the entrance, broken by the hero.
    BiomeMetadata* model = branch->Metadata();
    const engine::Vec3Int enter = branch->GetCellPosition({entrance.x, entrance.y, 0.0f});
    std::shared_ptr<BlockEntity> block;
    engine::Vec3Int cell;
    for (int dx = 0; dx < 6 && !block; ++dx)
        for (int dy = -2; dy <= 2 && !block; ++dy) {
            cell = {enter.x + dx, enter.y + dy, 0};
            if (!branch->TryGetBlock(cell, block, /*isBreakableOnly*/ true))
                block.reset();
        }
    ASSERT_NE(block, nullptr) << "a breakable block near the entrance";
    const engine::Vec3Int origin = branch->GetCellPosition({branch->StartPosition().x, branch->StartPosition().y, 0.0f});
    block->TakeDamage(block->CurrentHealth(), hero->Position(), {});
    Frames(2);
    EXPECT_EQ(model->Blocks.At(cell.x - origin.x, cell.y - origin.y), 9) << "written back into the model";

    // Up a tier and back through the lines.
    Cross(*hero, *wall.TierUpLine(), 1.0f);
    ASSERT_EQ(wall.CurrentTier()->Tier().Name, "Up1");
    EXPECT_FALSE(hub->IsInited());
    ASSERT_TRUE(RunUntil([&] { return Built(wall.CurrentTier()); }, 6000)) << "Up1 is built";
    Cross(*hero, *wall.TierDownLine(), -1.0f);
    ASSERT_EQ(wall.CurrentTier(), hub);
    ASSERT_TRUE(RunUntil([&] { return Built(hub); }, 6000)) << "the hub is built again";
    DungeonBranchEntity* again = nullptr;
    for (const auto& b : hub->Branches())
        if (b->Metadata() == model)
            again = b.get();
    ASSERT_NE(again, nullptr);
    std::shared_ptr<BlockEntity> rebuilt;
    EXPECT_FALSE(again->TryGetBlock(cell, rebuilt, false)) << "still broken";
    EXPECT_FALSE(wall.WorldCollision()->HasTile(cell)) << "the cell is open";

    // Up again, and down before Up1 is built: its build stops and leaves nothing of its own.
    TierEntity* up1 = wall.Tiers()[static_cast<size_t>(hub->TierIndex() + 1)].get();
    BuildPacing::SetBudget(0.0); // one wait a frame, so the crossing back comes while Up1 builds
    Cross(*hero, *wall.TierUpLine(), 1.0f);
    ASSERT_EQ(wall.CurrentTier(), up1);
    ASSERT_FALSE(Built(up1)) << "crossing back while Up1 builds";
    Cross(*hero, *wall.TierDownLine(), -1.0f);
    ASSERT_EQ(wall.CurrentTier(), hub);
    Frames(120); // any wait of the stopped build would have resumed by now
    EXPECT_FALSE(up1->IsInited());
    EXPECT_TRUE(up1->Branches().empty());
    EXPECT_EQ(up1->Parallax(), nullptr);
    EXPECT_EQ(Alive("Up1Parallax"), 0);
    EXPECT_EQ(Alive("HubParallax"), 1);
    BuildPacing::SetBudget(BuildPacing::PlayBudget);
    EXPECT_TRUE(RunUntil([&] { return Built(hub); }, 6000));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
