#include "game/wall/world/WorldEntity.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/Saver.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

class WorldEntityTest : public testing::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        PreferencesDefaultStrategy::Init();
        m_World = std::make_unique<engine::assets::AssetRegistry>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
        RegisterGameAssetTypes(*m_World);
    }
    void TearDown() override
    {
        m_World.reset();
        GameDataTest::TearDown();
    }

    FileSettings Settings;
    ProfileEntity::Factory Factory;
    std::unique_ptr<engine::assets::AssetRegistry> m_World;
};

TEST_F(WorldEntityTest, WithoutAChosenProfileTheWallIsGeneratedForATemporaryOneAndTheServiceIsReady)
{
    WorldDescription* world = m_World->Load<WorldDescription>("World/World");
    ASSERT_NE(world, nullptr);
    Saver saver(&Settings);
    ProfileEntityContainer slots(Factory, saver);
    WorldEntity service(*world, slots);
    engine::ScopedCapture log;
    int ready = 0;
    service.Init([&] { ++ready; });
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(service.IsInited());
    ASSERT_NE(service.Metadata(), nullptr);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    for (const auto& slot : slots.Profiles())
        EXPECT_EQ(slot, nullptr) << "the temporary profile is never stored";
    service.Deinit([] {});
    EXPECT_EQ(service.Metadata(), nullptr);
}

TEST_F(WorldEntityTest, AWallThatCannotBeGeneratedIsReportedAndTheRunDoesNotComeUp)
{
    WorldDescription empty; // no tier spans row 0
    Saver saver(&Settings);
    ProfileEntityContainer slots(Factory, saver);
    WorldEntity service(empty, slots);
    engine::ScopedCapture log;
    int ready = 0, failed = 0;
    service.OnGenerationFailed.Add([&] { ++failed; });
    service.Init([&] { ++ready; });
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(service.IsInited());
    EXPECT_TRUE(log->Contains("[WorldEntity] The wall could not be generated, the run does not start"));
}

} // namespace
} // namespace durnhold
