/*
 * Sets up a complete cave in the constructor and takes it down in the destructor, so a benchmark
 * just declares a Cave and works on its members. The constructor writes templates to a temporary
 * folder, creates the scene and its three tile maps, fills the descriptions and the model in
 * memory, then runs application frames until the branch is built. The small classes before it fill
 * the hero, factory and input roles with fixed answers. Members point at one another, so their
 * declaration order and the order of the teardown both matter.
 */
#pragma once
// A small cave branch for the benchmarks, in a headless application with its own physics world: a 20 by 20
// model whose cells the caller lays out (by default the left half open, the right half strong blocks), built
// with the loading budget and made the world's current branch. Step() runs one frame of the scene by hand.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/CellGrid.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/abilities/drill/DrillDescription.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/hoover/ResourceHooverDescription.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/tiles/SiblingTileRule.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/interfaces/IMovementInput.h"
#include "tests/game/core/save/NoSaves.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include <functional>

namespace benchcave {

using durnhold::testing::NoSaves;

// A player without a hero: code that asks for one gets null, and the world passed in is dropped.
class NoHero final : public durnhold::IPlayerEntity {
public:
    durnhold::IUnitEntity* HeroEntity() const override { return nullptr; }
    void SetWorld(durnhold::WorldEntity*) override {}
};

class StandInFactory final : public durnhold::ISessionFactory<durnhold::IUnitEntity, engine::Vec3> {
public:
    std::unique_ptr<durnhold::IUnitEntity> Create(engine::Vec3) override { return std::make_unique<walltest::StandInHero>(); }
};

// Reports no movement on both axes. Nothing in the class raises the event, but it is public, so a
// benchmark can.
class NoMovement final : public durnhold::IMovementInput {
public:
    engine::Event<engine::Vec2>& OnInput() override { return input; }
    float Horizontal() const override { return 0.0f; }
    float Vertical() const override { return 0.0f; }
    engine::Event<engine::Vec2> input;
};

// Owns the asset folder on disk: the constructor writes the templates and the destructor deletes
// the whole tree.
struct DataFolder {
    std::filesystem::path path;
    DataFolder()
    {
        // The random number in the name keeps benchmark processes that run side by side out of
        // each other's folder.
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("durnhold-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path / "Templates");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before an asset is loaded from it.
        std::ofstream(path / "Templates/Loot.json") << R"({"$type": "Template", "Name": "Loot", "Layer": 10, "Components": [
            {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0, "LinearDamping": 2},
            {"$type": "CircleCollider2D", "Radius": 0.2}, {"$type": "ResourceView"}]})";
        std::ofstream(path / "Templates/Ruin.json") << R"({"$type": "Template", "Name": "Ruin", "Components": []})";
        // The names in DrillRays, DrillFlashes, SuckFx and GunBarrelPoint match the names of the
        // children below; rename them together.
        std::ofstream(path / "Templates/Gun.json") << R"({"$type": "Template", "Name": "Gun", "Components": [
            {"$type": "DrillGun", "DrillRays": ["Ray0", "Ray1", "Ray2"], "DrillFlashes": ["Flash0", "Flash1", "Flash2"],
             "SuckFx": "SuckFx", "GunBarrelPoint": "Barrel"}],
            "Children": [{"Name": "Barrel"},
              {"Name": "Ray0", "Components": [{"$type": "SpriteRenderer", "Size": [1, 0.1]}]},
              {"Name": "Ray1", "Components": [{"$type": "SpriteRenderer", "Size": [1, 0.1]}]},
              {"Name": "Ray2", "Components": [{"$type": "SpriteRenderer", "Size": [1, 0.1]}]},
              {"Name": "Flash0"}, {"Name": "Flash1"}, {"Name": "Flash2"},
              {"Name": "SuckFx", "Components": [{"$type": "SpriteRenderer"}]}]})";
    }
    ~DataFolder()
    {
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline engine::AppOptions Headless()
{
    engine::AppOptions options;
    options.headless = true;
    return options;
}

// A cave 20 cells wide and tall, its cells laid out by the caller.
class Cave {
public:
    // layout fills the model's 20 by 20 cells (0 open, 4 a block); none: the left half open, the right half
    // blocks. health: every block's health.
    explicit Cave(const std::function<void(engine::Grid&)>& layout = {}, int health = 1000000000) : assets(folder.path)
    {
        // Time is shared by the whole process, so it is reset here and again in the destructor;
        // otherwise one cave would start with the clock of the last.
        engine::Time::Reset();
        durnhold::RegisterGameAssetTypes(assets);
        app.Start();
        engine::async::Scheduler::Main().Attach(app);
        physics.AttachTo(app);
        physics.SetGravity({0.0f, 0.0f});
        scene = &app.Scenes().CreateScene("Run", 3);
        app.Scenes().SetActive(*scene);
        grid = &scene->CreateObject("Grid");
        grid->AddComponent<engine::CellGrid>();
        world = Map("WorldCollision");
        world->Owner().SetLayer(15);
        world->Owner().AddComponent<engine::TilemapCollider>();
        background = Map("Background");
        decoration = Map("Decoration");
        fog.PixelSize = stone.PixelSize = {32, 32};
        blockTile.FogSprite = &fog;
        blockTile.Sprite = &stone;
        // The vector holds addresses of elements of the member array, as the descriptions hold
        // addresses of other members. The object therefore has to stay where it was built.
        for (auto& s : cracks)
            crackSprites.push_back(&s);
        block.BlockTile = &blockTile;
        block.BreakableSprites = crackSprites;
        block.BlockRuinAnimation = assets.Load<engine::templates::Template>("Templates/Ruin");
        block.BreakingScale = {1.0f, 1.0f, 1.0f};
        wall.BlockTile = &blockTile;
        ore.Name = "Iron";
        ore.View = assets.Load<engine::templates::Template>("Templates/Loot");
        biome.UnbreakableBlock = &wall;
        // The same description fills all four slots, and the three health values are equal too, so
        // which block kind a cell gets changes neither.
        biome.FirstBlock = biome.SecondBlock = biome.ThirdBlock = biome.EnterToDungeonBlock = &block;
        biome.HPBlock1 = biome.HPBlock2 = biome.HPBlock3 = health;
        biome.BackgroundTile = &back;
        settings.Biome = &biome;

        meta.Name = "BenchCave";
        // Size holds the last index on each axis, not the count: 19 stands for the 20 cells 0 to
        // 19 of the grid below.
        meta.Size = {19, 19};
        meta.Blocks = engine::Grid(20, 20, 0);
        if (layout)
            layout(meta.Blocks);
        else
            for (int x = 10; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    meta.Blocks.Set(x, y, 4);
        // Entrance and exit are at height 10, the exit in the last column, x = 19. In the default
        // layout, where x = 10 to 19 is filled, that is inside the blocks.
        meta.EnterHeight = 10;
        meta.ExitPos = {19, 10};
        // The world entity takes the container by reference, so the container is made first and is
        // declared before it.
        profiles = std::make_unique<durnhold::ProfileEntityContainer>(profileFactory, saves);
        worldEntity = std::make_unique<durnhold::WorldEntity>(worldDescription, nullptr, noHero, factory, *profiles);
        // The budget is a process-wide setting. It is raised for this build and put back to the
        // play value after the loop.
        durnhold::BuildPacing::SetBudget(1.0);
        // The branch shares the world entity's loot list, so the destructor can dispose of loot
        // through the world.
        branch = std::make_unique<durnhold::DungeonBranchEntity>(worldEntity->LevelResources(), engine::Vec3{0.5f, 0.5f, 0.0f}, nullptr, &factory, &transparent, world,
                                                                 background, decoration);
        branch->InitMeta(meta, settings);
        build = branch->Init({});
        // The limit of 600 frames keeps a build that doesn't complete from hanging the benchmark.
        // The task stays in a public member, where a caller can check it.
        for (int i = 0; i < 600 && !build.IsCompleted(); ++i)
            app.RunFrame();
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::PlayBudget);
        app.RunFrame(); // the tile collider takes the built cells
        worldEntity->SetCurrentBranch(branch.get());
    }
    ~Cave()
    {
        // Items are disposed of while the list still holds them; clearing it first would lose the
        // way to reach them.
        for (auto& item : worldEntity->LevelResources())
            item->Dispose();
        worldEntity->LevelResources().clear();
        // The world has a plain pointer to the branch, so it is cleared before the branch is
        // disposed of.
        worldEntity->SetCurrentBranch(nullptr);
        branch->Dispose();
        // Tasks are stopped before the scenes go, so none can resume on objects that no longer
        // exist. The scenes in turn are unloaded while physics is still attached.
        engine::async::Scheduler::Main().StopAll();
        app.Scenes().UnloadAll();
        physics.Detach();
        engine::async::Scheduler::Main().Detach();
        app.Stop();
        engine::Time::Reset();
    }
    engine::Tilemap* Map(const std::string& name)
    {
        // Needs scene and grid to be set, so the constructor calls it after creating both. The
        // returned map belongs to its scene object.
        engine::SceneObject& o = scene->CreateObject(name, grid);
        auto* map = &o.AddComponent<engine::Tilemap>();
        o.AddComponent<engine::TilemapRenderer>();
        return map;
    }
    void Step()
    {
        // Game time and real time both advance by one fixed step, so a call matches exactly one
        // FixedUpdate and one physics step. Neither the application's RunFrame nor the scheduler's
        // Update is called here; work that depends on them needs its own call.
        engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
        engine::Time::AdvanceRealTime(engine::Time::FixedDeltaTime);
        scene->Update();
        scene->FixedUpdate();
        physics.Step(engine::Time::FixedDeltaTime);
        scene->LateUpdate();
        scene->EndOfFrame();
    }

    // Declared first, so it is created before the other members and destroyed after them, and
    // spans the whole setup and teardown.
    engine::ScopedCapture quiet;
    // Comes before the registry, which is constructed from its path; the files also outlast the
    // registry.
    DataFolder folder;
    engine::assets::AssetRegistry assets;
    engine::PhysicsWorld physics; // before the application, so the scene's colliders leave a living world
    engine::Application app{Headless()};
    // These pointers, like the maps below, refer to objects the application's scene owns and are
    // valid until the destructor unloads the scenes.
    engine::Scene* scene = nullptr;
    engine::SceneObject* grid = nullptr;
    engine::Tilemap *world = nullptr, *background = nullptr, *decoration = nullptr;
    engine::Sprite fog, stone, cracks[5];
    std::vector<const engine::Sprite*> crackSprites;
    durnhold::SiblingTileRule blockTile;
    engine::Tile transparent, back;
    durnhold::BlockDescription block, wall;
    durnhold::DraggingResourceDescription ore;
    durnhold::BiomeDescription biome;
    durnhold::BiomeSpawnSettings settings;
    durnhold::InjectedCreatingPrefabsFactory factory;
    durnhold::WorldDescription worldDescription;
    NoHero noHero;
    durnhold::ProfileEntity::Factory profileFactory;
    NoSaves saves;
    std::unique_ptr<durnhold::ProfileEntityContainer> profiles;
    std::unique_ptr<durnhold::WorldEntity> worldEntity;
    durnhold::BiomeMetadata meta;
    // Declared after the world, model, settings and descriptions it was built from, so it is
    // destroyed before them.
    std::unique_ptr<durnhold::DungeonBranchEntity> branch;
    engine::async::Task<void> build;
};

} // namespace benchcave
