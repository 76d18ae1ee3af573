// A run of the whole game without the Spider, headless, driven by an input script: the hero comes up in front of the wall,
// walks left while the key is held, as its speed and start curve say, and stops when an owner takes its
// movement away.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/UnitEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

TEST(HeroRunScenario, TheHeroStandsInFrontOfTheWallWalksLeftWithTheKeyAndStopsWhenRestricted)
{
    testsupport::TempDir dir;
    constexpr int PressFrame = 1200; // well after the run is up, however long the wall takes to generate
    constexpr int HeldFrames = 60;
    const std::string script = (dir.Path() / "walk-left.txt").string();
    {
        std::ofstream out(script);
        out << PressFrame << " <Keyboard>/a 1\n" << PressFrame + HeldFrames + 30 << " <Keyboard>/a 0\n";
    }
    // The hero on foot: a run whose settings name no Spider, so the hero is not seated in the machine.
    const auto content = testsupport::CopyGameContent(dir);
    {
        const auto path = content / "Settings" / "SettingsContainer.json";
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string field = ",\n  \"SpiderDescription\": \"Spider/SpiderDescription\"";
        ASSERT_NE(text.find(field), std::string::npos);
        text.erase(text.find(field), field.size());
        std::ofstream(path) << text;
    }
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(content, script);
    game.Boot();
    game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
    auto& session = game.Resolve<SessionEntitiesInitable>();
    ASSERT_TRUE(game.RunUntil([&] { return session.IsInited(); }, PressFrame - 2)) << "the run comes up before the key is pressed";

    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& player = run->Context()->Resolve<PlayerEntity>();
    auto* hero = dynamic_cast<UnitEntity*>(player.HeroEntity());
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(player.IsInputSubscribed());
    game.Frames(1);
    EXPECT_EQ(hero->Position(), (engine::Vec2{-2.0f, 0.0f})) << "made at (-2, 0), cached by the first tick";

    // Standing still until the key goes down.
    while (engine::Time::FrameCount() < static_cast<unsigned long long>(PressFrame) - 1)
        game.Frames(1);
    EXPECT_EQ(hero->Position(), (engine::Vec2{-2.0f, 0.0f}));
    EXPECT_EQ(hero->Velocity(), (engine::Vec2{}));

    // Held: each frame's velocity is the start curve at the time walked so far, times the walking speed;
    // the way walked is those velocities over the physics steps.
    const PlayerDescription& description = *game.Game().Assets()->Load<PlayerDescription>("Hero/PlayerDescription");
    ASSERT_TRUE(description.IsUsedAcceleration);
    const float start = hero->Position().x;
    float walked = 0.0f;
    float curveTime = 0.0f;
    int moving = 0;
    for (int frame = 0; moving < HeldFrames && frame < HeldFrames + 10; ++frame) {
        game.Frames(1);
        if (hero->Velocity() == engine::Vec2{})
            continue; // the press reaches the dispatcher at the start of its frame
        // Each frame sets the velocity in its tick; its physics step then walks it.
        const float expected = -description.StartMovingAcceleration.Evaluate(curveTime) * description.MovementSpeed;
        EXPECT_NEAR(hero->Velocity().x, expected, 1e-4f) << "frame " << moving;
        EXPECT_EQ(hero->Velocity().y, 0.0f);
        walked += expected * engine::Time::FixedDeltaTime;
        curveTime = std::min(curveTime + engine::Time::DeltaTime(), description.StartMovingAcceleration.Length());
        ++moving;
    }
    ASSERT_EQ(moving, HeldFrames);
    EXPECT_FLOAT_EQ(hero->Velocity().x, -description.MovementSpeed) << "at full speed once the start curve has run";
    hero->Tick(); // the cache as of this frame's physics step
    EXPECT_NEAR(hero->Position().x - start, walked, 1e-3f);
    EXPECT_LT(walked, -HeldFrames * engine::Time::FixedDeltaTime * description.MovementSpeed * 0.9f);
    EXPECT_EQ(hero->Position().y, 0.0f);
    EXPECT_LT(hero->View()->Owner().LocalScale().x, 0.0f) << "it faces its way";

    // A restriction stops it at once, though the key is still held.
    const int owner = 0;
    player.Unsubscribe(&owner);
    EXPECT_FALSE(player.IsInputSubscribed());
    EXPECT_EQ(hero->Velocity(), (engine::Vec2{}));
    game.Frames(1);
    const engine::Vec2 stopped = hero->Position();
    game.Frames(10);
    EXPECT_EQ(hero->Position(), stopped);
    EXPECT_EQ(hero->Velocity(), (engine::Vec2{}));
    EXPECT_EQ(log->Count("Settings/SettingsContainer: field 'SpiderDescription': missing, the run has no Spider"), 1u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u) << "nothing else fails";
}

} // namespace
} // namespace durnhold
