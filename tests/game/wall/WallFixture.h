#pragma once
// A headless application with an empty game scene, the game's designer data and the main scheduler: enough
// to build the wall of a small hand-made model, and step it a frame at a time.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/wall/WallTestSupport.h"

namespace walltest {

// The physics world goes after the application and its scenes.
struct PhysicsFirst {
    engine::PhysicsWorld physics;
};

class WallFixture : public ::testing::Test, protected PhysicsFirst {
protected:
    WallFixture() : app(Options())
    {
        engine::Time::Reset();
        app.Start();
        engine::async::Scheduler::Main().Attach(app);
        physics.AttachTo(app);
        assets = std::make_unique<engine::assets::AssetRegistry>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
        durnhold::RegisterGameAssetTypes(*assets);
        engine::assets::AssetRegistry::SetMain(assets.get());
        app.Scenes().SetContent(assets.get());
        scene = &app.Scenes().CreateScene("Game", 3);
        app.Scenes().SetActive(*scene);
        world = assets->Load<durnhold::WorldDescription>("World/World");
    }
    ~WallFixture() override
    {
        engine::async::Scheduler::Main().StopAll();
        app.Scenes().UnloadAll();
        physics.Detach();
        engine::async::Scheduler::Main().Detach();
        engine::assets::AssetRegistry::SetMain(nullptr);
        app.Scenes().SetContent(nullptr);
        app.Stop();
        engine::Time::Reset();
    }

    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        return options;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            app.RunFrame();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            app.RunFrame();
        return done();
    }

    durnhold::TierDescription* Tier(const std::string& name) { return assets->Load<durnhold::TierDescription>("World/Tiers/" + name); }
    durnhold::BiomeDescription* Biome(const std::string& name) { return assets->Load<durnhold::BiomeDescription>("World/Biomes/" + name); }

    engine::Application app;
    std::unique_ptr<engine::assets::AssetRegistry> assets;
    engine::Scene* scene = nullptr;
    durnhold::WorldDescription* world = nullptr;
    durnhold::InjectedCreatingPrefabsFactory factory; // no container: plain copies in the active scene
};

// A small cave branch: unbreakable walls round a core of first-type blocks, its entrance enterHeight rows up
// the wall column (a block unless open), grid rows startHeight to startHeight + size.y.
inline durnhold::BiomeMetadata SmallBranch(const std::string& biome, int startHeight, int enterHeight = 2,
                                           engine::Vec2Int size = {4, 4}, bool openEntrance = false)
{
    durnhold::BiomeMetadata b;
    b.StartHeight = startHeight;
    b.Name = biome;
    b.Size = size;
    b.Blocks = engine::Grid(size.x + 1, size.y + 1, 1);
    for (int x = 1; x < size.x; ++x)
        for (int y = 1; y < size.y; ++y)
            b.Blocks.Set(x, y, 4);
    b.Blocks.Set(0, enterHeight, openEntrance ? 9 : 4);
    b.EnterHeight = enterHeight;
    b.ExitPos = {size.x - 1, enterHeight};
    return b;
}

// A tier of the model with the description's name and the given rows and branches.
inline durnhold::TierMetadata SmallTier(const std::string& name, engine::Vec2Int borders, std::vector<durnhold::BiomeMetadata> biomes,
                                        bool toDown = false)
{
    durnhold::TierMetadata t;
    t.Name = name;
    t.Borders = borders;
    t.Biomes = std::move(biomes);
    t.ToDown = toDown;
    return t;
}

} // namespace walltest
