/*
 * Boots the game headless on the real content and checks how its dependency containers are wired.
 * The project container is the parent of each scene's container, so shared services must resolve
 * to one object from everywhere, while run services belong to their scene. Most checks compare
 * addresses, because an equal copy would hide a second instance. Later tests cover the settings
 * assets, the profile slots that are created on first request, and the clock's fallback when its
 * settings are missing.
 */
#include "game/wall/scrap/ScrapProvider.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/installers/ProjectUtilsInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/core/camera/CameraEntity.h"
#include "game/screens/talents/TalentInjectUI.h"
#include "game/core/weather/WeatherEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/save/Saver.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/session/SessionEntitiesRegisterHandler.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/hero/AbilityRegisterHandler.h"
#include "game/hero/PlayerDescription.h"
#include "game/core/camera/CameraEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/installers/SettingsContainer.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/blockers/DungeonEntranceBlockerEntity.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/ui/settings/FontSettings.h"
#include "game/tutorial/TutorialSettings.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

class ProjectCompositionTest : public ::testing::Test {
protected:
    // Every test gets its own booted game. Booting leaves the Boot scene active, so a test that
    // needs the menu has to run the game until it appears.
    ProjectCompositionTest() : game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content") { game.Boot(); }

    testsupport::HeadlessGame game;
};

TEST_F(ProjectCompositionTest, EverySceneContainerHasItsOwnRegistrarAndTheProjectsClockSettingsAndServices)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600)) << "the boot scene moves on to the menu";
    engine::Scene* menu = game.Scenes().Find("Menu");
    ASSERT_NE(menu, nullptr);
    // Loading additively keeps the menu scene alive, so that both scene containers can be compared
    // side by side.
    engine::Scene* run = game.Scenes().LoadScene("Game", engine::LoadSceneMode::Additive);
    ASSERT_NE(run, nullptr);
    ASSERT_NE(menu->Context(), nullptr);
    ASSERT_NE(run->Context(), nullptr);
    engine::di::Container& project = game.Project();
    engine::di::Container& menuContainer = *menu->Context();
    engine::di::Container& gameContainer = *run->Context();
    EXPECT_EQ(menuContainer.Parent(), &project);
    EXPECT_EQ(gameContainer.Parent(), &project);

    auto& menuRegistrar = menuContainer.Resolve<SessionEntitiesRegisterHandler>();
    auto& gameRegistrar = gameContainer.Resolve<SessionEntitiesRegisterHandler>();
    EXPECT_NE(&menuRegistrar, &gameRegistrar);
    // The project is the parent of both scenes, so a registrar bound there would be visible to
    // each of them and could mix their run services.
    EXPECT_EQ(project.TryResolve<SessionEntitiesRegisterHandler>(), nullptr) << "only the scenes register run services";

    // The registry hands back the settings object the installers used, which is why the checks
    // below can compare addresses with its fields.
    const auto& settings = *game.Game().Assets()->Load<SettingsContainer>(DurnholdGame::SettingsContainerPath);
    ASSERT_NE(settings.TimeSettingsAsset, nullptr);
    EXPECT_EQ(&project.Resolve<TimeSettings>(), settings.TimeSettingsAsset);
    EXPECT_EQ(&menuContainer.Resolve<TimeSettings>(), settings.TimeSettingsAsset);
    EXPECT_EQ(&gameContainer.Resolve<TimeSettings>(), settings.TimeSettingsAsset);

    auto* clock = &project.Resolve<TimeEntity>();
    EXPECT_EQ(&menuContainer.Resolve<TimeEntity>(), clock);
    EXPECT_EQ(&gameContainer.Resolve<TimeEntity>(), clock);
    EXPECT_EQ(&gameContainer.Resolve<SessionEntitiesInitable>(), &project.Resolve<SessionEntitiesInitable>());
    EXPECT_EQ(&gameContainer.Resolve<LoadSceneEntity>(), &project.Resolve<LoadSceneEntity>());
    // The scene loader must drive the same session object that the scenes resolve, otherwise the
    // wait on IsInited further down would watch the wrong one.
    EXPECT_EQ(project.Resolve<LoadSceneEntity>().SessionFactory(), &project.Resolve<SessionEntitiesInitable>());

    // The clock first, then the scene's own run services in binding order.
    ASSERT_EQ(menuRegistrar.Entities().size(), 1u);
    // The cast matters: a class with several bases can hold its ISessionEntity part at another
    // address than the object itself, and the registrar stores that part.
    EXPECT_EQ(menuRegistrar.Entities()[0], static_cast<ISessionEntity*>(clock));
    // The clock at index 0 plus twelve services of the game scene make 13. The size is asserted
    // first because the lines below index the list directly. Adding, removing or moving a binding
    // shifts the positions, so this list has to change along with the installer.
    ASSERT_EQ(gameRegistrar.Entities().size(), 13u);
    EXPECT_EQ(gameRegistrar.Entities()[0], static_cast<ISessionEntity*>(clock));
    EXPECT_EQ(gameRegistrar.Entities()[1], static_cast<ISessionEntity*>(&gameContainer.Resolve<TalentInjectUI>()));
    EXPECT_EQ(gameRegistrar.Entities()[2], static_cast<ISessionEntity*>(&gameContainer.Resolve<CameraEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[3], static_cast<ISessionEntity*>(&gameContainer.Resolve<CursorEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[4], static_cast<ISessionEntity*>(&gameContainer.Resolve<PlayerEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[5], static_cast<ISessionEntity*>(&gameContainer.Resolve<WorldEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[6], static_cast<ISessionEntity*>(&gameContainer.Resolve<TurretEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[7], static_cast<ISessionEntity*>(&gameContainer.Resolve<SpiderEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[8], static_cast<ISessionEntity*>(&gameContainer.Resolve<FoeEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[9], static_cast<ISessionEntity*>(&gameContainer.Resolve<ScrapProvider>()));
    EXPECT_EQ(gameRegistrar.Entities()[10], static_cast<ISessionEntity*>(&gameContainer.Resolve<WeatherEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[11], static_cast<ISessionEntity*>(&gameContainer.Resolve<DungeonEntranceBlockerEntity>()));
    EXPECT_EQ(gameRegistrar.Entities()[12], static_cast<ISessionEntity*>(&gameContainer.Resolve<BossEntity>()));
    EXPECT_EQ(&gameContainer.Resolve<SpiderDescription>(), settings.SpiderDescription);
    EXPECT_EQ(&gameContainer.Resolve<CursorSettings>(), settings.CursorSettings);
    // The run comes up once the world has built its starting tier, however many frames that takes.
    EXPECT_TRUE(game.RunUntil([&] { return project.Resolve<SessionEntitiesInitable>().IsInited(); }, 3000))
        << "the game scene's run came up";
    // Checked only after the wait above, since the world is built over a number of frames and not
    // during the scene load.
    ASSERT_NE(gameContainer.Resolve<WorldEntity>().Metadata(), nullptr) << "the run generated its wall";

    // The hero service, its designer data from the run's settings, and the talent tree.
    EXPECT_EQ(&gameContainer.Resolve<PlayerDescription>(), settings.PlayerDescription);
    EXPECT_EQ(&gameContainer.Resolve<TalentTreeDescription>(), settings.TalentTreeDescription);
    // The injector must work on the very tree asset the container hands out, not on a copy of it.
    EXPECT_EQ(&gameContainer.Resolve<TalentInjector>().TalentTree(), settings.TalentTreeDescription);
    // Resolving the interface has to lead to the hero service already bound, not create a second
    // one. The cast gives the address of that interface's part of the object.
    EXPECT_EQ(&gameContainer.Resolve<IPlayerCameraTarget>(), static_cast<IPlayerCameraTarget*>(&gameContainer.Resolve<PlayerEntity>()));
    EXPECT_EQ(&gameContainer.Resolve<IPlayerMovementSubscription>(),
              static_cast<IPlayerMovementSubscription*>(&gameContainer.Resolve<PlayerEntity>()))
        << "windows that cut the hero off from movement reach the hero service";
    EXPECT_NE(gameContainer.Resolve<PlayerEntity>().HeroEntity(), nullptr) << "the run made its hero";
    EXPECT_EQ(project.TryResolve<PlayerEntity>(), nullptr) << "the hero service is the game scene's";
    // The order agrees with the run services above, where the same three stand at 1, 6 and 7.
    const auto& talentContainers = gameContainer.Resolve<AbilityRegisterHandler>().TalentContainers();
    ASSERT_EQ(talentContainers.size(), 3u) << "the HUD's talent service, the turrets and the Spider";
    EXPECT_EQ(talentContainers[0], static_cast<ITalentContainer*>(&gameContainer.Resolve<TalentInjectUI>()));
    EXPECT_EQ(talentContainers[1], static_cast<ITalentContainer*>(&gameContainer.Resolve<TurretEntity>()));
    EXPECT_EQ(talentContainers[2], static_cast<ITalentContainer*>(&gameContainer.Resolve<SpiderEntity>()));

    // The roster plays the chosen profile's difficulty (Normal without one) and knows the Spider's markers.
    const FoeEntity& foe = gameContainer.Resolve<FoeEntity>();
    // No profile is chosen anywhere in this test, so the default difficulty applies, and the wave
    // settings must be the ones that belong to it.
    EXPECT_EQ(foe.CurrentDifficulty(), Difficulty::Normal);
    ASSERT_NE(foe.WaveSettings(), nullptr);
    EXPECT_EQ(foe.WaveSettings()->AssetPath(), "Enemies/Waves/NormalWaves");
    EXPECT_EQ(foe.Waypoints().size(), 2u) << "the Spider's front and top";
    EXPECT_EQ(const_cast<FoeEntity&>(foe).EnemySpawnPoints().size(), 3u);
}

TEST_F(ProjectCompositionTest, TheProjectSettingsInstallerBindsTheSettingsAssetsOfTheProjectFile)
{
    engine::assets::AssetRegistry& assets = *game.Game().Assets();
    EXPECT_EQ(&game.Resolve<GameAudioSettings>(), assets.Load<GameAudioSettings>("Settings/GameAudioSettings"));
    EXPECT_EQ(&game.Resolve<TutorialSettings>(), assets.Load<TutorialSettings>("Settings/TutorialSettings"));
    EXPECT_EQ(&game.Resolve<FontSettings>(), assets.Load<FontSettings>("Resources/FontSettings"));
    // Has to come before the wait below: the fixture has only booted and no frame has been run, so
    // the process has not yet moved on to the menu.
    EXPECT_EQ(game.ActiveName(), "Boot") << "the process starts in the boot scene";
    EXPECT_EQ(game.Scenes().Active()->BuildIndex(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
    EXPECT_EQ(game.Scenes().Find("Menu")->BuildIndex(), 1);
}

// Does not boot a game by itself, because its test needs two games one after the other on the same
// saved data.
class ProfileSlotsTest : public durnhold::testing::DataFolderTest {
protected:
    const std::filesystem::path content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
};

// The first game saves a profile and ends; the second must find it on disk, and only once the
// slots are asked for.
TEST_F(ProfileSlotsTest, TheProfileSlotsAreMadeAtTheirFirstRequestAndLoadEverySaveFileThen)
{
    {
        // An earlier session leaves a profile behind.
        testsupport::HeadlessGame earlier(content);
        earlier.Boot();
        auto& slots = earlier.Resolve<ProfileEntityContainer>();
        slots.CreateProfile("Ada", 0);
        slots.SaveProfiles();
        // Saving can still be under way when SaveProfiles returns. Without this wait the second
        // game might look for a file that is not complete yet.
        earlier.Resolve<ISaveRepository>().WaitForPendingWrites();
    }
    // Runs after the block has destroyed the first game and before the second is made, so Ada can
    // reach the second game only through the save file.
    durnhold::testing::ResetProcessState();

    // Opened before the second game exists, so the check that the line is absent covers
    // construction, boot and the five frames.
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(content);
    game.Boot();
    game.Frames(5);
    EXPECT_FALSE(log->Contains("[ProfileEntityContainer] Updating Profiles")) << "not made with the project container";
    // This first request creates the container, and creating it reads the saves, so the log line
    // missing above is present right after.
    auto& slots = game.Resolve<ProfileEntityContainer>();
    EXPECT_TRUE(log->Contains("[ProfileEntityContainer] Updating Profiles"));
    ASSERT_NE(slots.ProfileAt(0), nullptr);
    EXPECT_EQ(slots.ProfileAt(0)->Name, "Ada");
    EXPECT_EQ(&game.Resolve<ProfileEntityContainer>(), &slots) << "one instance";
    EXPECT_EQ(game.Project().TryResolve<Saver>(), nullptr) << "the repository answers only to its interfaces";
    // The dynamic_cast finds the ISaveWorkCallback part of the object behind ISaveRepository.
    // Equal addresses therefore mean that one object answers for both interfaces; two separate
    // objects would differ.
    EXPECT_EQ(static_cast<void*>(&game.Resolve<ISaveWorkCallback>()),
              static_cast<void*>(dynamic_cast<ISaveWorkCallback*>(&game.Resolve<ISaveRepository>())));
}

// Runs the installer alone on a bare container, without a booted game, so nothing but the clock's
// settings can affect the result.
TEST(ProjectUtilsInstallerTest, MissingClockSettingsAreReportedAndTheDefaultDayLengthIsUsed)
{
    // A default-made container has no time settings. It is declared outside the loop because the
    // second case keeps a pointer to it.
    SettingsContainer withoutTime;
    struct Case {
        SettingsContainer* settings;
        const char* line;
    };
    // The first case has no settings object at all, the second has one with the field unset. The
    // second text starts at the colon, so whatever the log puts before it is left unchecked.
    for (const Case& c : {Case{nullptr, "ProjectUtilsInstaller: field 'Settings': missing, the default day length is used"},
                          Case{&withoutTime, ": field 'TimeSettings': missing, the default day length is used"}}) {
        engine::ScopedCapture log;
        engine::SceneManager scenes; // outlives the clock, which listens to it
        engine::di::Container project("Project");
        // Bound before the installer runs, because the clock listens to the scene manager and
        // needs to find it when it is made.
        project.Bind<engine::SceneManager>().FromExisting(&scenes);
        ProjectUtilsInstaller installer;
        installer.Settings = c.settings;
        installer.InstallBindings(project, nullptr);
        EXPECT_TRUE(log->Contains(c.line));
        // The expected value comes from a default TimeSettings and not from a literal, so the test
        // still holds when the default day length is changed.
        EXPECT_FLOAT_EQ(project.Resolve<TimeEntity>().TimeDayInSeconds(), TimeSettings{}.TimeDayInSeconds);
    }
}

} // namespace
} // namespace durnhold
