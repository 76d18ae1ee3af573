// The core in a headless run of the game: on a copy of the content, the core is put at the Spider's start and
// the profile holds every key. The lamps light one by one, the core is ready, the boss awakes without its
// laser, the core's beam sounds and the ending begins. A second run of the same profile finds the boss dead:
// every lamp lit and a core that never runs again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/ending/EndGameCutscrene.h"
#include "game/spider/dust/DustCounter.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/wall/core/CoreKeyView.h"
#include "game/wall/core/CoreView.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/MobileSwitch.h"
#include "tests/support/TempDir.h"

namespace {

struct RunOfTheCore {
    engine::Scene* run = nullptr;
    durnhold::CoreView* core = nullptr;
};

// Boots the game into a run, chooses the profile of slot 0 (made with every key when the slot is empty, and
// with the tutorials finished when asked, as a player's who reaches the core) and puts the core where the
// Spider stands.
RunOfTheCore StartWithTheCore(testsupport::HeadlessGame& game, engine::ScopedCapture& log, bool tutorialsDone = false)
{
    RunOfTheCore out;
    game.Boot();
    // Chosen before the run comes up, as the profile screen does: the HUD shows its Dust.
    auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
    if (!profiles.ProfileAt(0)) {
        profiles.CreateProfile("1", 0);
        profiles.ProfileAt(0)->KeyQuantity = 3; // the world's three keys
        if (tutorialsDone)
            for (const char* path : {"Tutorials/1_FirstRun", "Tutorials/2_Dust", "Tutorials/3_Night"}) {
                const auto* tutorial = engine::assets::AssetRegistry::Main()->Load<durnhold::TutorialAsset>(path);
                EXPECT_NE(tutorial, nullptr) << path;
                if (tutorial)
                    profiles.ProfileAt(0)->Tutorials.push_back(tutorial->Id());
            }
    }
    profiles.ChooseEntity = profiles.ProfileAt(0);
    EXPECT_TRUE(game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900)) << "the run came up";
    EXPECT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000));
    out.run = game.Scenes().Find("Game");
    if (!out.run)
        return out;
    auto& spider = out.run->Context()->Resolve<durnhold::SpiderEntity>();
    auto& factory = out.run->Context()->Resolve<durnhold::InjectedCreatingPrefabsFactory>();
    const auto* prefab = engine::assets::AssetRegistry::Main()->Load<engine::templates::Template>("Templates/Wall/Core");
    EXPECT_NE(prefab, nullptr);
    if (!prefab)
        return out;
    // The core's area stands 1.5 to the left of its origin.
    engine::SceneObject* made = factory.Instantiate(*prefab, spider.Position() + engine::Vec2{1.5f, 0.0f}, 0.0f);
    out.core = made ? made->GetComponent<durnhold::CoreView>() : nullptr;
    return out;
}

int LitLamps(const durnhold::CoreView& core)
{
    int n = 0;
    for (const auto& lamp : core.Lamps())
        if (durnhold::CoreKeyView* view = lamp.Get())
            n += view->AccessRenderer()->Owner().ActiveInHierarchy() && view->KeyObject()->ActiveInHierarchy();
    return n;
}

// A copy of the game's content in which the background around the core is the hub's, as it stands at the
// Spider's start; empty when the core's template no longer names its own background.
std::filesystem::path CoreContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    const auto file = content / "Templates" / "Wall" / "Core.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = "Templates/Wall/Parallax/Up4Parallax";
    if (text.find(from) == std::string::npos)
        return {};
    text.replace(text.find(from), from.size(), "Templates/Wall/Parallax/HubParallax");
    std::ofstream(file, std::ios::trunc) << text;
    return content;
}

TEST(CoreEnding, EveryKeyLightsTheLampsTheBeamSoundsAndTheEndingBeginsThenTheCoreStaysLit)
{
    testsupport::TempDir dir;
    const std::filesystem::path content = CoreContent(dir);
    ASSERT_FALSE(content.empty());
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    engine::DataFolder::SetPath(data);
    engine::input::InputSystem::Main().Reset();
    const auto picture = std::filesystem::temp_directory_path() / "durnhold-core-beam.png";
    std::filesystem::remove(picture);
    auto options = [&](engine::AppOptions& o) {
        o.scene = "Game";
        o.seed = 7;
        o.dataDir = data.string();
        o.screenshot = (dir.Path() / "unused.png").string(); // the software surface, for the picture below
    };
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content, options);
        game.App().SetSkipDraw(true); // the software surface draws only the picture's frames
        RunOfTheCore started = StartWithTheCore(game, log);
        ASSERT_NE(started.core, nullptr);
        engine::Ref<durnhold::CoreView> core(started.core);
        auto& recorder = *game.App().Audio()->Recorder();
        auto& boss = started.run->Context()->Resolve<durnhold::BossEntity>();
        const size_t taps = recorder.CountStarted("TapButton");

        ASSERT_TRUE(game.RunUntil([&] { return core && core->IsEnabled(); }, 200)) << "the Spider is in the core's area";
        EXPECT_TRUE(game.Resolve<durnhold::ProfileEntityContainer>().ChooseEntity->IsCoreFind) << "the finding area marked it";
        ASSERT_TRUE(game.RunUntil([&] { return recorder.CountStarted("DoorBreak") > 0; }, 400)) << "the core is ready";
        EXPECT_EQ(recorder.CountStarted("TapButton") - taps, 3u) << "a lamp sound each";
        EXPECT_EQ(LitLamps(*core), 3);
        EXPECT_TRUE(boss.IsLastPhase()) << "the awakening without the laser";
        EXPECT_TRUE(game.Resolve<durnhold::ProfileEntityContainer>().ChooseEntity->IsBossDeath);

        // The boss's callback, then 3.1 s to the beam and its loop.
        ASSERT_TRUE(game.RunUntil([&] { return core->IsLaserLoopRunning(); }, 60 * 50)) << "the beam fired";
        game.Frames(2);
        game.App().SetSkipDraw(false);
        game.Frames(1);
        game.App().SetSkipDraw(true);
        EXPECT_FALSE(recorder.ActiveOf("BlockBreak").empty()) << "the laser loop is recorded";
        const bool shot = game.App().Render().SavePng(picture.string());
        std::cout << "the core's beam: " << picture.string() << "\n";
        EXPECT_TRUE(shot);
        auto* counter = started.run->FindFirst<durnhold::DustCounter>();
        ASSERT_NE(counter, nullptr) << "the HUD counts Dust up to the ending";
        const engine::SceneObject* label = counter->Owner().FindChild("Label");
        ASSERT_TRUE(label && label->ActiveSelf());
        EXPECT_EQ(label->GetComponent<engine::ui::Label>()->Text(),
                  "Dust: " + std::to_string(game.Resolve<durnhold::ProfileEntityContainer>().ChooseEntity->DustQuantity));
        // The keys' counter, shown with the keys, stands clear of the Dust box in the same corner.
        engine::SceneObject* keys = started.run->Find("KeyCounter/Panel");
        ASSERT_TRUE(keys && keys->ActiveInHierarchy()) << "the keys are counted";
        const auto onScreen = [](const engine::SceneObject& o) {
            const auto* rect = o.GetComponent<engine::ui::RectTransform>();
            const engine::Rect r = rect->GetRect();
            const float s = rect->CanvasScale();
            return engine::Rect{r.x * s, r.y * s, r.width * s, r.height * s};
        };
        const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        };
        const engine::Rect a = onScreen(*keys), b = onScreen(counter->Owner());
        EXPECT_TRUE(apart(a, b)) << "keys at " << a.x << "," << a.y << " and Dust at " << b.x << "," << b.y;
        ASSERT_TRUE(keys->FindChild("Icon") && keys->FindChild("Count"));
        const engine::Rect icon = onScreen(*keys->FindChild("Icon")), count = onScreen(*keys->FindChild("Count"));
        EXPECT_TRUE(apart(icon, count)) << "the key's icon from " << icon.x << ", its count from " << count.x;

        auto* ending = started.run->FindFirst<durnhold::EndGameCutscrene>(true);
        ASSERT_NE(ending, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return ending->IsEyeDead(); }, 60 * 10)) << "the eye bursts, the ending begins";
        ASSERT_TRUE(game.RunUntil([&] { return !core->IsSequenceRunning(); }, 60 * 5));
        for (const auto* sound : recorder.ActiveOf("BlockBreak"))
            EXPECT_FALSE(sound->looping) << "the loop ended with the beam; started at " << sound->startedAt;
        for (const auto& line : log->Lines())
            EXPECT_NE(line.severity, engine::Severity::Error) << line.text;

        auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        profiles.SaveProfiles();
        game.Resolve<durnhold::ISaveRepository>().WaitForPendingWrites();
    }
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content, options);
        RunOfTheCore started = StartWithTheCore(game, log);
        ASSERT_NE(started.core, nullptr);
        engine::Ref<durnhold::CoreView> core(started.core);
        ASSERT_TRUE(game.Resolve<durnhold::ProfileEntityContainer>().ChooseEntity->IsBossDeath) << "the save kept the dead boss";
        game.Frames(120);
        ASSERT_TRUE(core);
        EXPECT_EQ(LitLamps(*core), 3) << "every lamp lit";
        EXPECT_FALSE(core->IsRegistered()) << "inert";
        EXPECT_FALSE(core->IsEnabled());
    }
}

// The ending as a player sees it in a desktop window of 1280 x 720 and on a 2400 x 1080 phone: the core's beam
// to the boss with every lamp lit, then the eye bursting. Each picture is written to the temporary folder
// (durnhold-ending-<size>.png, durnhold-ending-eye-<size>.png); tools/screenshot-gallery collects them.
TEST(CoreEnding, TheBeamAndTheEndingDrawInADesktopWindowAndOnAPhone)
{
    struct Size {
        int width, height;
        bool mobile;
    } sizes[] = {{1280, 720, false}, {2400, 1080, true}};
    for (const Size& size : sizes) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        testsupport::TempDir dir;
        const std::filesystem::path content = CoreContent(dir);
        ASSERT_FALSE(content.empty());
        const std::filesystem::path data = dir.Path() / "data";
        std::filesystem::create_directories(data);
        engine::DataFolder::SetPath(data);
        engine::input::InputSystem::Main().Reset();
        const auto beamPicture = std::filesystem::temp_directory_path() / ("durnhold-ending-" + name + ".png");
        const auto eyePicture = std::filesystem::temp_directory_path() / ("durnhold-ending-eye-" + name + ".png");
        engine::ScopedCapture log;
        const testsupport::MobileSwitch restore(false); // the run sets the switch from its options
        testsupport::HeadlessGame game(content, [&](engine::AppOptions& o) {
            o.scene = "Game";
            o.seed = 7;
            o.dataDir = data.string();
            o.width = size.width;
            o.height = size.height;
            o.sizeGiven = true;
            o.mobile = size.mobile;
            o.screenshot = (dir.Path() / "unused.png").string(); // the software surface, for the pictures below
        });
        // The software surface draws only the pictures' frames.
        const auto picture = [&](const std::filesystem::path& file) {
            game.App().SetSkipDraw(false);
            game.Frames(1);
            game.App().SetSkipDraw(true);
            return game.App().Render().SavePng(file.string());
        };
        game.App().SetSkipDraw(true);
        RunOfTheCore started = StartWithTheCore(game, log, true);
        ASSERT_NE(started.core, nullptr);
        engine::Ref<durnhold::CoreView> core(started.core);
        ASSERT_TRUE(game.RunUntil([&] { return core && core->IsLaserLoopRunning(); }, 60 * 60)) << "the beam fired";
        game.Frames(2);
        ASSERT_EQ(game.App().ScreenWidth(), size.width);
        ASSERT_EQ(game.App().ScreenHeight(), size.height);
        EXPECT_EQ(LitLamps(*core), 3);
        EXPECT_TRUE(picture(beamPicture));
        std::cout << "the core's beam: " << beamPicture.string() << "\n";
        auto* ending = started.run->FindFirst<durnhold::EndGameCutscrene>(true);
        ASSERT_NE(ending, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return ending->IsEyeDead(); }, 60 * 10)) << "the eye bursts, the ending begins";
        game.Frames(119);
        EXPECT_TRUE(picture(eyePicture));
        std::cout << "the ending: " << eyePicture.string() << "\n";
        for (const auto& line : log->Lines())
            EXPECT_NE(line.severity, engine::Severity::Error) << line.text;
    }
}

} // namespace
