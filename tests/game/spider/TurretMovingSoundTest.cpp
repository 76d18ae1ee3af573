// The aim's moving sound in a run of the whole game, headless: it starts when the turret turns and stops when
// the aim rests or meets its limit, on the channel it was given, and a turret swung to and fro for a whole
// night takes nothing from the heap for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/audio/AudioChannel.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/spider/turrets/TurretPoint.h"
#include "game/spider/turrets/TurretSettings.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationWindow.h"

namespace durnhold {
namespace {

// Pooled channels holding the clip now.
int ChannelsPlaying(const engine::audio::AudioClip* clip)
{
    int n = 0;
    for (const auto& ref : AdvancedAudioManager::Instance().AudioChannelsPool())
        if (const AudioChannel* channel = ref.Get(); channel && channel->Clip() == clip)
            ++n;
    return n;
}

TEST(TurretMovingSound, StartsWithTheTurnStopsAtRestAndAllocatesNothingSwungAgainAndAgain)
{
    testsupport::HeadlessGame game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content", [](engine::AppOptions& o) { o.seed = 4; });
    engine::Scene* run = game.StartRun();
    ASSERT_NE(run, nullptr) << "the run came up";
    auto& turrets = run->Context()->Resolve<TurretEntity>();
    ASSERT_TRUE(game.RunUntil([&] { return turrets.TurretsQuantity() == 1; }, 100)) << "the starting turret is mounted";
    auto& settings = run->Context()->Resolve<TurretSettings>();
    engine::audio::AudioClip* clip = game.Game().Assets()->Load<engine::audio::AudioClip>("Audio/TurretShot");
    ASSERT_NE(clip, nullptr);
    settings.TurretMovingSound.Clip = clip; // an endless sound, as a moving sound is
    settings.TurretMovingSound.Looping = true;
    settings.TurretMovingSound.InfinityLoop = true;
    // Stopped as soon as the aim rests, however long ago it started (no frames go by here, and a turn the run's
    // own aim began behind the loading scene started on the scene clock before it started over).
    settings.TurretMovingSoundMinTime = -std::numeric_limits<float>::infinity();

    // Frame by frame, without the frames themselves: the dispatcher's own aim would turn it toward the cursor.
    const engine::Vec2 origin = run->FindFirst<TurretPoint>()->Owner().Position();
    int starts = 0, stops = 0;
    bool was = false;
    const auto swing = [&](engine::Vec2 to) {
        for (int i = 0; i < 200; ++i) {
            turrets.RotateTo(to);
            const bool now = turrets.IsMovingSoundPlaying();
            starts += now && !was ? 1 : 0;
            stops += !now && was ? 1 : 0;
            was = now;
        }
    };
    const engine::Vec2 up{origin.x + 3.0f, origin.y}, level{origin.x - 3.0f, origin.y};
    // The run's own aim may have left it turning (without a clip then): it comes to rest level first.
    for (int i = 0; i < 200; ++i)
        turrets.RotateTo(level);
    ASSERT_FALSE(turrets.IsMovingSoundPlaying());
    turrets.RotateTo(up);
    ASSERT_TRUE(turrets.IsMovingSoundPlaying());
    EXPECT_EQ(ChannelsPlaying(clip), 1) << "the turn's sound plays";
    swing(up);
    EXPECT_FALSE(turrets.IsMovingSoundPlaying()) << "held at its limit";
    EXPECT_EQ(ChannelsPlaying(clip), 0) << "and its channel is free again";
    swing(level);
    EXPECT_EQ(ChannelsPlaying(clip), 0);

    starts = stops = 0;
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 20; ++i) {
        swing(up);
        swing(level);
    }
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(starts, 40);
    EXPECT_EQ(stops, 40);
}

} // namespace
} // namespace durnhold
