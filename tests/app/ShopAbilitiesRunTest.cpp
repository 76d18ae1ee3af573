// A run from the menu with a profile holding the first tier of every shop relic, headless, on a copy of the
// game's content whose days last 20 s: docking fires explosive mining into the opened cave and its cells read
// free in the model; the scanner reads the cave; at night the ability keys fire the rocket, the tesla coil and
// the shock wave from the HUD's bar, and the enemies lose health; undocked, a dash moves the Spider along the
// wall under its own camera and gives the camera back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "game/abilities/shop/DashAbility.h"
#include "game/abilities/shop/DashDownAbility.h"
#include "game/abilities/shop/DashDownDescription.h"
#include "game/abilities/shop/DungeonScannerAbility.h"
#include "game/abilities/shop/ExplosiveMiningAbility.h"
#include "game/abilities/shop/RocketAbility.h"
#include "game/abilities/shop/ScannerResultView.h"
#include "game/abilities/shop/ShockWaveAbility.h"
#include "game/abilities/shop/TeslaCoilAbility.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/screens/abilities/AbilitiesHolder.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::string NewRunScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input";

std::filesystem::path ShortDayContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    const auto file = content / "Settings" / "TimeSettings.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(file, std::ios::trunc) << std::regex_replace(text, std::regex("\"TimeDayInSeconds\": *[0-9.]+"), "\"TimeDayInSeconds\": 20");
    return content;
}

// A key pressed for two frames, then let go.
void Tap(testsupport::HeadlessGame& game, const char* path)
{
    const auto control = engine::input::InputControlPath::Parse(path);
    ASSERT_TRUE(control.has_value());
    ASSERT_TRUE(engine::input::InputSystem::Main().QueueValue(*control, {1.0f, 0.0f}));
    game.Frames(2);
    engine::input::InputSystem::Main().QueueValue(*control, {0.0f, 0.0f});
    game.Frames(1);
}

bool Hurt(const durnhold::UnitEntity& unit)
{
    auto* health = const_cast<durnhold::UnitEntity&>(unit).Health();
    return health && health->Current() < health->Max();
}

TEST(ShopAbilitiesRun, DockingMinesTheCaveAtNightTheAbilityKeysHurtTheEnemiesAndADashMovesTheSpider)
{
    testsupport::TempDir dir;
    const std::filesystem::path content = ShortDayContent(dir);
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    engine::DataFolder::SetPath(data);
    engine::input::InputSystem::Main().Reset();
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content, NewRunScript);
        game.Boot();
        // The new profile is made on the profile screen; before the difficulty starts the run it holds the first
        // tier of every relic the shop sells.
        auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_TRUE(game.RunUntil([&] { return profiles.ChooseEntity != nullptr; }, 380)) << "the profile was made";
        auto* shop = engine::assets::AssetRegistry::Main()->Load<durnhold::ShopRelicsSettings>("Resources/ShopRelicsSettings");
        ASSERT_NE(shop, nullptr);
        std::vector<durnhold::ShopRelicElement*> relics;
        for (engine::assets::Asset* line : shop->ShopRelic)
            if (auto* relic = dynamic_cast<durnhold::ShopRelicElement*>(line)) {
                relics.push_back(relic);
                profiles.ChooseEntity->BoughtRelics.push_back(relic->Id() + ":1");
            }
        ASSERT_GE(relics.size(), 9u);
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000)) << "the run came up";
        for (const durnhold::ShopRelicElement* relic : relics)
            EXPECT_EQ(relic->CurrentTier, 1) << relic->Id();

        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& player = run->Context()->Resolve<durnhold::PlayerEntity>();
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
        auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
        auto* mining = player.GetAbility<durnhold::ExplosiveMiningAbility>();
        auto* scanner = player.GetAbility<durnhold::DungeonScannerAbility>();
        auto* coil = player.GetAbility<durnhold::TeslaCoilAbility>();
        auto* wave = player.GetAbility<durnhold::ShockWaveAbility>();
        auto* rocket = player.GetAbility<durnhold::RocketAbility>();
        auto* dash = player.GetAbility<durnhold::DashDownAbility>();
        auto& camera = run->Context()->Resolve<durnhold::CameraEntity>();
        ASSERT_TRUE(mining && scanner && coil && wave && rocket && dash);
        auto* bar = run->FindFirst<durnhold::AbilitiesHolder>();
        ASSERT_NE(bar, nullptr) << "the HUD's ability bar";
        EXPECT_GE(bar->AbilityCount(), 3) << "an icon per owned relic of the bar";

        // Docking: the drill opens the cave and the rocket breaks the blocks round its hit.
        ASSERT_TRUE(game.RunUntil([&] { return spider.CurrentStatus() == durnhold::SpiderStatus::CanDocking; }, 300));
        // The first run's welcome holds the controls a while, as it does for a new player: the key is pressed
        // again until the Spider answers.
        for (int i = 0; i < 80 && spider.CurrentStatus() == durnhold::SpiderStatus::CanDocking; ++i) {
            Tap(game, "<Keyboard>/r");
            game.Frames(17);
        }
        ASSERT_NE(spider.CurrentStatus(), durnhold::SpiderStatus::CanDocking) << "the Spider docks";
        ASSERT_TRUE(game.RunUntil([&] { return mining->Explosions() == 1u; }, 400)) << "explosive mining fired into the cave";
        durnhold::DungeonBranchEntity* branch = world.CurrentBranch();
        ASSERT_NE(branch, nullptr);
        ASSERT_NE(branch->Metadata(), nullptr);
        ASSERT_FALSE(mining->LastBlockPositions().empty());
        int freed = 0;
        for (engine::Vec3Int cell : mining->LastBlockPositions())
            freed += branch->Metadata()->Blocks.At(cell.x - branch->Origin().x, cell.y - branch->Origin().y)
                             == durnhold::MetadataExtentions::ContainsBlockId
                         ? 1
                         : 0;
        EXPECT_GT(freed, 0) << "the broken blocks' cells read 9";
        ASSERT_TRUE(game.RunUntil([&] { return spider.CurrentStatus() == durnhold::SpiderStatus::Immobilized; }, 300)) << "docked";

        // The scanner's key reads the docked cave.
        game.Frames(10);
        Tap(game, "<Keyboard>/4");
        ASSERT_NE(scanner->View(), nullptr);
        EXPECT_TRUE(scanner->View()->Owner().ActiveSelf()) << "the scan's panel";
        EXPECT_FALSE(scanner->View()->SizeTermId().empty());

        // Night: once enemies stand near the machine, the coil's and the wave's keys fire them from the bar.
        ASSERT_TRUE(game.RunUntil([&] { return foe.WaveSpawned(); }, 4000)) << "the night's wave began";
        const auto near = [&] {
            for (const auto& unit : foe.EnemyEntities())
                if ((unit->Position() - spider.Position()).Length() < 5.0f)
                    return true;
            return false;
        };
        ASSERT_TRUE(game.RunUntil(near, 1500)) << "an enemy came near";
        Tap(game, "<Keyboard>/1");
        EXPECT_GT(rocket->RocketCount(), 0u) << "the rocket's key fired it";
        Tap(game, "<Keyboard>/5");
        EXPECT_GT(coil->RunningRoutines(), 0u) << "the coil's key fired it";
        Tap(game, "<Keyboard>/6");
        EXPECT_TRUE(wave->IsWaving()) << "the wave's key fired it";
        EXPECT_TRUE(game.RunUntil(
            [&] {
                for (const auto& unit : foe.EnemyEntities())
                    if (Hurt(*unit))
                        return true;
                return false;
            },
            100))
            << "enemies lose health";

        // Undocked, the dash down's key throws the Spider down the wall under the dash camera, then gives it back.
        ASSERT_TRUE(game.RunUntil([&] { return !wave->IsWaving(); }, 200));
        Tap(game, "<Keyboard>/r");
        ASSERT_TRUE(game.RunUntil(
            [&] { return spider.CurrentStatus() == durnhold::SpiderStatus::Mobilized || spider.CurrentStatus() == durnhold::SpiderStatus::CanDocking; },
            600))
            << "undocked";
        game.Frames(5);
        const auto dashCamera = [&] {
            for (durnhold::CameraDescriptionBase* d : camera.CurrentDescriptions())
                if (d == dash->Description()->CameraDescription)
                    return true;
            return false;
        };
        const engine::Vec2 before = spider.Position();
        EXPECT_FALSE(dashCamera());
        Tap(game, "<Keyboard>/3");
        EXPECT_TRUE(dash->IsMoving() || spider.IsDash()) << "the dash's key fired it";
        EXPECT_TRUE(dashCamera()) << "under the dash camera";
        ASSERT_TRUE(game.RunUntil([&] { return !dash->IsMoving() && !dash->IsDispersing() && !dashCamera(); }, 900)) << "the dash ended";
        EXPECT_GT(before.y - spider.Position().y, 1.0f) << "the Spider went down the wall";
        EXPECT_FALSE(dashCamera()) << "the camera given back";
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    }
    engine::input::InputSystem::Main().Reset();
}

} // namespace
