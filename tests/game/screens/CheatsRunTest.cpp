// The cheat keys and the overlay pause in a headless run of the whole game: the keys act only when the build
// settings enable cheats, and the overlay's debug trigger pauses the run through the default provider.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <filesystem>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/core/platform/PlatformProviderUpdater.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/porting/sdk/PortingStartup.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/porting/console/SaveOnExitOnSwitch.h"
#include "game/screens/cheats/DustCheat.h"
#include "game/screens/cheats/commands/Command_AddDust.h"
#include "game/screens/cheats/UltimateCheat.h"
#include "game/screens/cheats/commands/Command_TriggerOverlayCallback.h"
#include "game/screens/console/PauseGameWhenOverlayOpens.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "engine/storage/DataFolder.h"

using namespace durnhold;

namespace {

// Boots the whole game without a window, loads the run, then presses keys or calls debug
// components in it. SetUp boots first, sets the cheat switch to the test's parameter and only then
// loads "Game", because the cheat components decide by that switch whether they stay. The tests
// read the results from entities resolved out of the run's own context. The input system and the
// platform slots are static, so they are reset on both sides of a game.
class CheatsRun : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Set before the game is made, so that booting already reads and writes in the temporary
        // folder and finds no earlier save there.
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        ResetPlatformSlots(); // each game sets up its own default overlay provider
        // A fixed seed keeps the game's random choices the same from one test run to the next.
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 7; });
        game->Boot();
        BuildSettings* build = ShortAccess::Build();
        ASSERT_NE(build, nullptr);
        EXPECT_FALSE(build->CheatsEnable) << "the shipped build settings keep cheats off";
        // This has to stand between Boot, after which the settings can be reached, and the scene
        // load, during which the cheat keys look at them.
        build->CheatsEnable = GetParam();
        game->Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        ASSERT_TRUE(game->RunUntil([&] { return game->Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
        // Two conditions are waited for, since the session may be initialised before "Game" is the
        // active scene. Each wait has a limit, so a load that hangs becomes a failure; a failed
        // ASSERT here also skips the test body, which would otherwise use null pointers.
        ASSERT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Game"; }, 500));
        run = game->Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        spider = &run->Context()->Resolve<SpiderEntity>();
        foe = &run->Context()->Resolve<FoeEntity>();
        time = &run->Context()->Resolve<TimeEntity>();
        game->Frames(2);
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped halfway, so the settings may be missing. The
        // switch goes back to off because the next SetUp expects to find it so.
        if (BuildSettings* build = ShortAccess::Build())
            build->CheatsEnable = false;
        game.reset();
        engine::input::InputSystem::Main().Reset();
        ResetPlatformSlots();
    }
    static void ResetPlatformSlots()
    {
        PortingStartup::ResetForTests();
        PlatformOverlay::ResetForTests();
        PlatformProviderUpdater::ResetForTests();
    }
    // One full keystroke: down for a frame, then up for a frame. Without the release, a second
    // press of the same key would find it still held and would not count as new. A headless run
    // may have no keyboard, so one is added on first use and found again later.
    void Press(int scancode)
    {
        auto& input = engine::input::InputSystem::Main();
        engine::input::InputDevice* keyboard = input.FirstDevice(engine::input::DeviceLayout::Keyboard);
        if (!keyboard)
            keyboard = &input.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
        input.QueueValue(keyboard->Id(), static_cast<std::uint16_t>(scancode), {1.0f, 0.0f});
        game->Frames(1);
        input.QueueValue(keyboard->Id(), static_cast<std::uint16_t>(scancode), {0.0f, 0.0f});
        game->Frames(1);
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessGame> game;
    // These pointers are borrowed from the game: they hold only while the run's scene is loaded
    // and are dead once TearDown resets the game.
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    FoeEntity* foe = nullptr;
    TimeEntity* time = nullptr;
};

// Runs once with cheats on and once with them off. The expected values are worked out from the
// flag, so the same key presses must change the run in one case and leave it alone in the other.
TEST_P(CheatsRun, TheCheatKeysActOnlyWhenTheBuildEnablesThem)
{
    const bool enabled = GetParam();
    EXPECT_EQ(run->FindFirst<UltimateCheat>() != nullptr, enabled) << "the keys remove themselves unless enabled";
    EXPECT_EQ(run->FindFirst<DustCheat>() != nullptr, enabled);

    // The starting values come from the game's content, so they are read before the first key and
    // the checks compare against them.
    const float speed = spider->SpeedMultipler;
    HealthEntity* health = spider->Health();
    ASSERT_NE(health, nullptr);
    const bool immortal = health->IsImmortal();
    Press(SDL_SCANCODE_F8);
    EXPECT_EQ(foe->SkipWaves(), enabled);
    EXPECT_FLOAT_EQ(spider->SpeedMultipler, speed + (enabled ? 15.0f : 0.0f));
    // With cheats on the Spider must be immortal now; with cheats off it keeps whatever it started
    // with.
    EXPECT_EQ(spider->Health()->IsImmortal(), enabled || immortal);
    Press(SDL_SCANCODE_F8);
    EXPECT_FALSE(foe->SkipWaves()) << "a second F8 undoes the first";
    EXPECT_FLOAT_EQ(spider->SpeedMultipler, speed);
    // The second press switches immortality off and does not restore it: with cheats on the result
    // is false even for a Spider that began immortal. With cheats off the starting value stands.
    EXPECT_EQ(spider->Health()->IsImmortal(), immortal && !enabled);

    auto& profiles = game->Resolve<ProfileEntityContainer>();
    // The comma joins both calls into the one statement under the if. The new profile goes into
    // slot 0 and is then chosen, because the dust is counted on the chosen profile.
    if (!profiles.ChooseEntity)
        profiles.CreateProfile("Tester", 0), profiles.ChooseEntity = profiles.ProfileAt(0);
    ASSERT_NE(profiles.ChooseEntity, nullptr);
    const int dust = profiles.ChooseEntity->DustQuantity;
    Press(SDL_SCANCODE_F10);
    EXPECT_EQ(profiles.ChooseEntity->DustQuantity, dust + (enabled ? 100000 : 0));

    // F7 is expected to bring the night, so the run must still be in daytime or the next check
    // would prove nothing.
    ASSERT_FALSE(time->IsNight());
    Press(SDL_SCANCODE_F7);
    EXPECT_EQ(time->IsNight(), enabled);
}

INSTANTIATE_TEST_SUITE_P(Build, CheatsRun, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CheatsOn" : "CheatsOff"; });

// A suite of its own with the same setup: parameterised tests belong to the suite they name, so
// those of CheatsRun are not run again here and this one can have its own parameter list.
class OverlayRun : public CheatsRun {};

// The only way this build reports an opened overlay: the developers' trigger through the default provider.
TEST_P(OverlayRun, TheDebugTriggerPausesTheRunWithTheOptionsOnce)
{
    auto* pause = game->Scenes().Persistent().FindFirst<PauseGameWhenOverlayOpens>(true);
    // The component may live in the persistent scene or in a loaded one, so both are searched and
    // the first hit is kept. The trigger below is looked up the same way, in the opposite order.
    for (const auto& scene : game->Scenes().Loaded())
        if (!pause)
            pause = scene->FindFirst<PauseGameWhenOverlayOpens>(true);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsRegistered());
    EXPECT_FALSE(pause->Enabled()) << "it switches itself off once registered";
    Command_TriggerOverlayCallback* trigger = nullptr;
    for (const auto& scene : game->Scenes().Loaded())
        if (!trigger)
            trigger = scene->FindFirst<Command_TriggerOverlayCallback>(true);
    if (!trigger)
        trigger = game->Scenes().Persistent().FindFirst<Command_TriggerOverlayCallback>(true);
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(pause->_settingsWindowAsset, nullptr);

    engine::ScopedCapture log;
    trigger->TriggerOverlayCallback();
    game->Frames(30);
    EXPECT_EQ(log->Count("[Command] Triggering overlay callback for debugging."), 1u);
    EXPECT_EQ(log->Count("[Overlay] Overlay has opened. Check if game pause is needed."), 1u);
    EXPECT_TRUE(WindowsAggregator::IsWindowOpened(*pause->_settingsWindowAsset));

    // Sixty frames in all lie between the two triggers, because the command ignores one that
    // follows another within half a second.
    game->Frames(30);
    trigger->TriggerOverlayCallback();
    game->Frames(5);
    // The callback did run a second time, as the log shows; what happens only once is the opening
    // of the window.
    EXPECT_EQ(log->Count("[Overlay] Overlay has opened. Check if game pause is needed."), 2u);
    EXPECT_TRUE(WindowsAggregator::IsWindowOpened(*pause->_settingsWindowAsset)) << "already paused: nothing more opens";
}

// The commands are not gated by the build settings; those under the porting root take the profile slots from
// the active scene when they run.
TEST_P(OverlayRun, TheDebugCommandsReachTheRunsProfile)
{
    auto& profiles = game->Resolve<ProfileEntityContainer>();
    if (!profiles.ChooseEntity)
        profiles.CreateProfile("Tester", 0), profiles.ChooseEntity = profiles.ProfileAt(0);
    ASSERT_NE(profiles.ChooseEntity, nullptr);
    auto* addDust = game->Scenes().Persistent().FindFirst<Command_AddDust>(true);
    auto* save = game->Scenes().Persistent().FindFirst<SaveOnExitOnSwitch>(true);
    ASSERT_NE(addDust, nullptr);
    ASSERT_NE(save, nullptr);
    const int dust = profiles.ChooseEntity->DustQuantity;
    // Called directly and with cheats off, as this suite's only parameter is false: the command
    // adds its dust all the same.
    addDust->AddDust_100000();
    EXPECT_EQ(profiles.ChooseEntity->DustQuantity, dust + 100000);
    engine::ScopedCapture log;
    save->SaveProfiles();
    // That line is logged when the save finds no profile container, so a count of 0 means the
    // command reached one from the active scene.
    EXPECT_EQ(log->Count("No ProfileEntityContainer is available. Skipping save."), 0u);
}

// Overlay behaviour is checked only with the cheat switch off, the state the build settings come
// with.
INSTANTIATE_TEST_SUITE_P(Build, OverlayRun, ::testing::Values(false), [](const auto&) { return "Shipped"; });

} // namespace
