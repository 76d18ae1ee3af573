/*
 * Drives the audio manager through scene loads, fades and battle waves, then checks which clip the
 * first channel holds, what the recorder saw start or stop, and how loud the mixer's music
 * parameter is. The tests share the fixture's application: they create scenes by name, let
 * simulated time pass in whole frames and read the results. A test that needs different settings
 * changes them before making the manager. The fade test makes no manager and hands the fade
 * straight to the scheduler.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/core/audio/AudioChannel.h"
#include "game/core/audio/FadeMixerGroup.h"
#include "game/core/audio/IStartRunActivity.h"
#include "tests/game/core/audio/AudioTestSupport.h"

using durnhold::AdvancedAudioManager;
using durnhold::AudioContext;
using durnhold::ChannelType;
using durnhold::FadeMixerGroup;

namespace {
// The music helpers read pool entry 0, where these tests expect the music channel. They go through
// the manager's instance, so MakeManager has to come first. A channel without a clip reads as
// "(none)", which lets a failed comparison print a name instead of dereferencing null.
class AudioMusic : public ::testing::Test, public audiotest::AudioFixture {
protected:
    durnhold::AudioChannel& MusicChannel() { return *AdvancedAudioManager::Instance().AudioChannelsPool().at(0).Get(); }
    std::string MusicClip()
    {
        auto* clip = MusicChannel().Clip();
        return clip ? clip->Name() : std::string("(none)");
    }
    static bool IsGameplay(const std::string& name) { return name == "Gameplay1" || name == "Gameplay2"; }
};

// Starts out called but not failed, the state in which the menu theme is held back. Setting failed
// to true releases the wait, and the manager notices within a frame.
struct PendingActivity final : durnhold::IStartRunActivity {
    bool called = true;
    bool failed = false;
    bool ActivityWasCalled() const override { return called; }
    bool ActivityFailed() const override { return failed; }
};
} // namespace

TEST_F(AudioMusic, SceneLoadsStopTheSoundsAndPlayTheMusicOfTheScene)
{
    auto& manager = MakeManager();
    App().Scenes().CreateScene("Menu", 1);
    // No frame runs between the load and this check, so the manager has to switch the music while
    // the scene is being created.
    EXPECT_EQ(MusicClip(), "MenuTheme");
    EXPECT_EQ(Recorder().ActiveOf("MenuTheme").size(), 1u);

    engine::Scene& loading = App().Scenes().CreateScene("Loading", 2);
    engine::SceneObject& crate = loading.CreateObject("Crate");
    // Both clips last 30 seconds and only a few frames pass, so a sound found inactive later was
    // stopped and did not simply run out. One plays without a context and the other with the crate
    // in its context, which covers both kinds.
    AdvancedAudioManager::Play(Sound(Clip("creak", 30.0f)));
    AdvancedAudioManager::Play(Sound(Clip("rattle", 30.0f)), AudioContext({}, true, &crate));
    AdvancedAudioManager::ChannelPause(ChannelType::Sounds, true);
    AdvancedAudioManager::ChannelPause(ChannelType::Music, true);
    Frames(5);

    App().Scenes().CreateScene("Loading", 2); // no music change there, but the sounds stop and the pauses lift
    EXPECT_FALSE(Recorder().LastOf("creak")->active);
    EXPECT_FALSE(Recorder().LastOf("rattle")->active);
    EXPECT_TRUE(manager.AudioChannelsDetachedPool().empty());
    EXPECT_FALSE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));
    EXPECT_FALSE(AdvancedAudioManager::CurrentPauseState(ChannelType::Music));
    EXPECT_EQ(MusicClip(), "MenuTheme");
    EXPECT_FALSE(Recorder().ActiveOf("MenuTheme").front()->paused);

    AdvancedAudioManager::Play(Sound(Clip("boom", 30.0f)));
    App().Scenes().CreateScene("Game", 3);
    EXPECT_FALSE(Recorder().LastOf("boom")->active);
    EXPECT_TRUE(IsGameplay(MusicClip())) << MusicClip();
    EXPECT_TRUE(Recorder().ActiveOf("MenuTheme").empty()) << "the new track replaces the theme at once";
    EXPECT_EQ(AdvancedAudioManager::Instance().AudioChannelsPool().size(), 3u) << "the one music channel is taken over";

    App().Scenes().CreateScene("Menu", 1);
    EXPECT_EQ(MusicClip(), "MenuTheme");
}

TEST_F(AudioMusic, TheMenuThemeWaitsForAPendingStartRunActivity)
{
    PendingActivity activity;
    AdvancedAudioManager::SetStartRunActivity(&activity);
    MakeManager();
    App().Scenes().CreateScene("Menu", 1);
    Frames(10);
    EXPECT_EQ(Recorder().CountStarted("MenuTheme"), 0u);
    activity.failed = true;
    Frames(1);
    EXPECT_EQ(MusicClip(), "MenuTheme");

    // Loading the game while it waits stops the wait: the theme does not follow the gameplay track.
    activity.failed = false;
    App().Scenes().CreateScene("Menu", 1);
    App().Scenes().CreateScene("Game", 3);
    activity.failed = true;
    Frames(3);
    EXPECT_TRUE(IsGameplay(MusicClip()));
    // The activity is a local of this test, while the manager lives until the fixture is torn
    // down, so the pointer has to be cleared before the activity goes out of scope.
    AdvancedAudioManager::SetStartRunActivity(nullptr);
}

TEST_F(AudioMusic, AFadeEndsAtItsTargetAfterTwoScaledSecondsAndStandsStillWhilePaused)
{
    const struct {
        float startDecibels;
        float target;
        float endDecibels;
    } cases[] = {{0.0f, 0.5f, -6.0206f}, {0.0f, 0.0f, -80.0f}, {-12.0f, 2.0f, 0.0f}};
    engine::SceneObject& host = App().Scenes().Persistent().CreateObject("FadeHost");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Mixer().SetFloat("MusicVolume", c.startDecibels);
        engine::async::Scheduler::Main().Start(host, FadeMixerGroup::StartFade(&Mixer(), c.target, "MusicVolume"));
        Seconds(1.0f);
        const float halfway = MixerDecibels("MusicVolume");
        // Halfway in linear volume, not in decibels.
        const float start = std::pow(10.0f, c.startDecibels / 20.0f), end = std::pow(10.0f, c.endDecibels / 20.0f);
        // For the first case the linear volumes are 1.0 and 0.5, so the midpoint is 0.75, or about
        // -2.5 dB; a fade linear in decibels would read about -3.0 and fail.
        EXPECT_NEAR(halfway, 20.0f * std::log10((start + end) / 2.0f), 0.2f); // give or take a frame
        engine::Time::SetTimeScale(0.0f);
        Seconds(3.0f);
        EXPECT_FLOAT_EQ(MixerDecibels("MusicVolume"), halfway) << "the fade runs on scaled time";
        engine::Time::SetTimeScale(1.0f);
        Seconds(1.0f);
        EXPECT_NEAR(MixerDecibels("MusicVolume"), c.endDecibels, 1e-3f);
        Seconds(1.0f);
        EXPECT_NEAR(MixerDecibels("MusicVolume"), c.endDecibels, 1e-3f) << "and then stops";
    }
    EXPECT_NEAR(FadeMixerGroup::GetVolume(&Mixer(), "MusicVolume"), 1.0f, 1e-5f);
}

TEST_F(AudioMusic, AGameplayTrackIsFollowedByAFadeOutAndTheNextTrackFadingIn)
{
    // With a single entry in the list the next track is the same clip again, so the handover shows
    // as a second start of "Gameplay1". The 8 second duration spans two passes of the 4 second
    // clip.
    settings.GameplayMusic = {Music(Clip("Gameplay1", 4.0f), true, 8.0f)};
    MakeManager();
    App().Scenes().CreateScene("Game", 3);
    ASSERT_EQ(MusicClip(), "Gameplay1");
    Seconds(8.0f);
    Frames(2);
    // The fade-out has begun: the track still plays, quieter.
    EXPECT_LT(MixerDecibels("MusicVolume"), 0.0f);
    EXPECT_EQ(Recorder().CountStarted("Gameplay1"), 1u);
    Seconds(2.0f);
    EXPECT_NEAR(MixerDecibels("MusicVolume"), -80.0f, 1e-3f);
    Seconds(1.0f); // FadeDuration (3 s) after the fade began, the next track starts and fades in
    EXPECT_EQ(Recorder().CountStarted("Gameplay1"), 2u);
    // The fade in takes two seconds like the fade out; the extra 0.1 s covers the frames lost at
    // the handover.
    Seconds(2.1f);
    EXPECT_NEAR(MixerDecibels("MusicVolume"), 0.0f, 1e-3f);
    EXPECT_EQ(MusicChannel().Source()->IsPlaying(), true);
}

TEST_F(AudioMusic, ACrossFadeInterruptedBySceneMusicLeavesThatMusicPlayingAndTheVolumeBack)
{
    settings.GameplayMusic = {Music(Clip("Gameplay1", 4.0f), true, 1.0f)};
    MakeManager();
    App().Scenes().CreateScene("Game", 3);
    // The duration is 1 s here, so the fade begins at 1 s and the next track is due at 4 s. The
    // menu loads at 1.5 s, and the 5 s wait below runs well past that due time.
    Seconds(1.5f); // the fade-out runs; the next track is due 3 s after it began
    App().Scenes().CreateScene("Menu", 1);
    ASSERT_EQ(MusicClip(), "MenuTheme");
    Seconds(5.0f);
    EXPECT_EQ(MusicClip(), "MenuTheme") << "the pending gameplay track does not start in the menu";
    EXPECT_NEAR(MixerDecibels("MusicVolume"), 0.0f, 1e-3f) << "the music does not stay faded out";
}

TEST_F(AudioMusic, TheBattleThemeTakesOverForAWaveAndGameplayMusicReturnsAfter)
{
    MakeManager();
    App().Scenes().CreateScene("Game", 3);
    AdvancedAudioManager::PlayBattleTheme(true);
    EXPECT_EQ(MusicClip(), "BattleTheme");
    // Twenty seconds is five lengths of the 4 second clip and far beyond the context's default
    // duration, so neither may end an endless theme.
    Seconds(20.0f);
    EXPECT_EQ(MusicClip(), "BattleTheme") << "an endless theme lasts until the wave ends";
    AdvancedAudioManager::PlayBattleTheme(false);
    EXPECT_TRUE(IsGameplay(MusicClip()));
    AdvancedAudioManager::PlayButtonUI(true);
    AdvancedAudioManager::PlayButtonUI(false);
    EXPECT_EQ(Recorder().CountStarted("Tap"), 1u);
    EXPECT_EQ(Recorder().CountStarted("TapInactive"), 1u);
}
