/*
 * Builds the surroundings of a cave test in one constructor, so a test writes a small model with
 * Model, hands it to Branch, calls Init on the result and runs frames until the build is done. The
 * descriptions, tiles and sprites are public members linked to each other by address, and a test
 * changes them in place before it makes a branch or a block. The build budget is shared by the
 * whole process: the rig sets it to zero, which spreads a build over frames, and puts the play
 * budget back when it goes.
 */
#pragma once
// A cave to break: a running headless application whose audio manager records, a physics world, the wall's
// grid with its three tile maps (collision on layer 15 with its collider, background and decoration with their
// renderers), fog-covered block tiles, a loot template with a body and a collider, a ruin template, and small
// branch models written by hand.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/CellGrid.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/settings/ZoneDescription.h"
#include "game/worldgen/tiles/SiblingTileRule.h"
#include "tests/game/core/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

namespace cavetest {

// The physics world goes after the application and its scenes.
struct PhysicsFirst {
    engine::PhysicsWorld physics;
};

// Bases are built in the order listed and destroyed in reverse. With PhysicsFirst listed first,
// the world outlives the application held by AudioFixture; as a plain member of this class it
// would die before it.
class CaveRig : public PhysicsFirst, public audiotest::AudioFixture {
public:
    // The comma expression runs Write before the path is handed over, so the template files are on
    // disk before the registry is given their directory.
    CaveRig() : m_Assets((Write(), dir.Path()))
    {
        physics.AttachTo(App());
        durnhold::RegisterGameAssetTypes(m_Assets);
        scene = &App().Scenes().CreateScene("Run", 3);
        App().Scenes().SetActive(*scene);
        MakeManager();
        grid = &scene->CreateObject("Grid");
        grid->AddComponent<engine::CellGrid>();
        world = Map("WorldCollision");
        world->Owner().SetLayer(15);
        world->Owner().AddComponent<engine::TilemapCollider>();
        background = Map("Background");
        decoration = Map("Decoration");

        fog.PixelSize = {32, 32};
        stone.PixelSize = {32, 32};
        blockTile.FogSprite = &fog;
        blockTile.Sprite = &stone;
        // The sprites are the rig's own members, so a test can tell which crack stage a block
        // shows by comparing addresses, for example with cracks[3].
        for (auto& s : cracks)
            crackSprites.push_back(&s);
        block.BlockTile = &blockTile;
        block.BreakableSprites = crackSprites;
        block.BlockRuinAnimation = Template("Templates/Ruin");
        block.BreakingScale = {1.0f, 1.0f, 1.0f};
        block.DestroyClipContext = Sound(Clip("Break", 0.2f));
        wall.BlockTile = &blockTile;

        ore.Name = "Iron";
        ore.DebugName = "Iron";
        ore.View = Template("Templates/Loot");
        ore.PushForce = 0.5f;
        ore.IgnoreResourcesCollisionsSeconds = 0.5f;
        relic.Name = "Idol";
        relic.View = ore.View;
        relic.PushForce = 0.5f;

        biome.UnbreakableBlock = &wall;
        // One description serves all three block kinds and the entrance, and each has health 1. A
        // test can therefore pick any breakable cell and kill it with a hit of 1.
        biome.FirstBlock = biome.SecondBlock = biome.ThirdBlock = biome.EnterToDungeonBlock = &block;
        biome.HPBlock1 = biome.HPBlock2 = biome.HPBlock3 = 1;
        biome.BackgroundTile = &back;
        biome.BaseResType = &ore;
        biome.RareResType = &ore;
        biome.Relics = {&relic};
        settings.Biome = &biome;
        // Without gravity, loot moves only by pushes, ropes and contacts, so a test can reason
        // about its velocity and distance.
        physics.SetGravity({0.0f, 0.0f});
        // Zero gives way at every wait, which lets a test stop or dispose a branch in the middle
        // of its build. A test that wants the build done within Init raises the budget first.
        durnhold::BuildPacing::SetBudget(0.0);
    }
    // This body runs before the base classes are destroyed, so the physics world is detached while
    // the application still exists. The budget is reset because it would otherwise carry over into
    // the next test of the process.
    ~CaveRig()
    {
        durnhold::BuildPacing::SetBudget(durnhold::BuildPacing::PlayBudget);
        physics.Detach();
    }

    // Each map becomes a child of grid, so the constructor has to create the grid before its first
    // call.
    engine::Tilemap* Map(const std::string& name)
    {
        engine::SceneObject& o = scene->CreateObject(name, grid);
        auto* map = &o.AddComponent<engine::Tilemap>();
        o.AddComponent<engine::TilemapRenderer>();
        return map;
    }

    // The path has no extension: "Templates/Loot" is the Loot.json that Write puts in the
    // directory.
    engine::templates::Template* Template(const std::string& path) { return m_Assets.Load<engine::templates::Template>(path); }

    // A model of columns x rows cells, all of one code, with the entrance row.
    static durnhold::BiomeMetadata Model(int columns, int rows, std::uint8_t code, int enterHeight)
    {
        durnhold::BiomeMetadata meta;
        meta.Name = "TestCave";
        // Size holds the last column and row, not their count. Model(12, 12, 0, 5) has a 12 x 12
        // grid, a Size of (11, 11) and its exit at (11, 5).
        meta.Size = {columns - 1, rows - 1};
        meta.Blocks = engine::Grid(columns, rows, code);
        meta.EnterHeight = enterHeight;
        meta.ExitPos = {columns - 1, enterHeight};
        return meta;
    }

    // A branch of the model whose origin cell is the given one, its build started.
    std::unique_ptr<durnhold::DungeonBranchEntity> Branch(durnhold::BiomeMetadata& meta, engine::Vec2Int origin = {})
    {
        // Half a cell is added to reach the centre of the origin cell. With the default origin,
        // model cell (x, y) is also tile cell (x, y), and the tests use one for the other.
        auto branch = std::make_unique<durnhold::DungeonBranchEntity>(levelResources, engine::Vec3{origin.x + 0.5f, origin.y + 0.5f, 0.0f}, nullptr,
                                                                     &factory, &transparent, world, background, decoration);
        // Only the model and settings are handed over here; the build begins when the test calls
        // Init. The branch writes broken cells back into meta, so meta must outlive it.
        branch->InitMeta(meta, settings);
        return branch;
    }

    testsupport::TempDir dir;
    engine::Scene* scene = nullptr;
    engine::SceneObject* grid = nullptr;
    engine::Tilemap* world = nullptr;
    engine::Tilemap* background = nullptr;
    engine::Tilemap* decoration = nullptr;
    engine::Sprite fog, stone, cracks[5];
    std::vector<const engine::Sprite*> crackSprites;
    durnhold::SiblingTileRule blockTile;
    engine::Tile transparent, back;
    durnhold::BlockDescription block, wall;
    durnhold::DraggingResourceDescription ore;
    durnhold::DraggingRelicDescription relic;
    durnhold::BiomeDescription biome;
    durnhold::BiomeSpawnSettings settings;
    durnhold::InjectedCreatingPrefabsFactory factory;
    durnhold::DungeonBranchEntity::LevelResources levelResources;

private:
    void Write()
    {
        dir.Write("Templates/Loot.json", R"({"$type": "Template", "Name": "Loot", "Layer": 9, "Components": [
            {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
            {"$type": "CircleCollider2D", "Radius": 0.25},
            {"$type": "SpriteRenderer"},
            {"$type": "ResourceView"}]})");
        dir.Write("Templates/Ruin.json", R"({"$type": "Template", "Name": "Ruin", "Components": [{"$type": "SpriteRenderer"}]})");
    }

    // Has to stay below dir: members are initialised in the order they are declared, and this one
    // needs the directory to exist and be filled.
    engine::assets::AssetRegistry m_Assets;
};

} // namespace cavetest
