// A run from the menu in which the starting turret is aimed with the pad's right stick and fired for three
// seconds: every shot is heard as the recorded turret-shot clip, the turret turned up toward the cursor, and
// nothing went wrong on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/spider/turrets/ITurret.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string Script = DURNHOLD_SOURCE_DIR "/tests/app/scripts/turret-fire.input";

TEST(TurretFire, TheStartingTurretTurnsTowardTheStickAimAndEveryShotIsHeard)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, Script);
    game.Boot();
    auto frameAt = [&](unsigned long long frame) { return game.RunUntil([&] { return engine::Time::FrameCount() >= frame; }, 3000); };

    ASSERT_TRUE(frameAt(1535));
    ASSERT_TRUE(game.Resolve<durnhold::SessionEntitiesInitable>().IsInited()) << "the run came up";
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& turrets = run->Context()->Resolve<durnhold::TurretEntity>();
    ASSERT_EQ(turrets.TurretsQuantity(), 1) << "the run starts with the starting turret alone";
    durnhold::ITurret* turret = turrets.Turret();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(turret->Description(), nullptr);
    EXPECT_EQ(turret->Description()->AssetPath(), "Spider/Turrets/Gun");
    EXPECT_TRUE(turrets.State()) << "the seated hero controls the turret";
    const size_t before = log->CountContaining("Audio (recorded): \"TurretShot\" starts");
    EXPECT_EQ(before, 0u) << "nothing fired before the trigger";

    ASSERT_TRUE(frameAt(1580));
    EXPECT_GT(turrets.Angle(), 5.0f) << "the stick took the cursor up and out, and the turret followed";
    const engine::Vec2 aim = turret->AttackDirection();
    EXPECT_LT(aim.x, 0.0f) << "it faces away from the wall";

    ASSERT_TRUE(frameAt(1740));
    // Three seconds of fire at a quarter of a second apart.
    const size_t shots = log->CountContaining("Audio (recorded): \"TurretShot\" starts");
    EXPECT_GE(shots, 11u);
    EXPECT_LE(shots, 13u);
    ASSERT_TRUE(frameAt(1780));
    EXPECT_EQ(log->CountContaining("Audio (recorded): \"TurretShot\" starts"), shots) << "released, it stops";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
