/*
 * Checks how the audio manager hands out channels: which one a request gets, when the pool grows,
 * and when a channel is freed. Requests go through the static `Play` with a sound setting and a
 * context of position and owner; a context with an owner leads to a detached channel outside the
 * pool. The fixture's recorder keeps what was started, how long it was heard and whether it is
 * still active, and the tests compare that with the pool. Time passes only when a test runs frames
 * or seconds.
 */
#include <gtest/gtest.h>

#include <stop_token>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "game/core/audio/AudioChannel.h"
#include "tests/game/core/audio/AudioTestSupport.h"

using durnhold::AdvancedAudioManager;
using durnhold::AudioChannel;
using durnhold::AudioContext;
using durnhold::ChannelType;

namespace {
class AudioChannels : public ::testing::Test, public audiotest::AudioFixture {
protected:
    // `at` throws if the pool is shorter than a test expects, so a wrong size ends in a clear
    // failure.
    AudioChannel& PoolAt(size_t i) { return *AdvancedAudioManager::Instance().AudioChannelsPool().at(i).Get(); }
    size_t PoolSize() { return AdvancedAudioManager::Instance().AudioChannelsPool().size(); }
};
} // namespace

TEST_F(AudioChannels, ThePoolStartsWithOneMusicChannelAndGrowsWhenEverySoundChannelIsBusy)
{
    MakeManager();
    // One music channel at index 0 and two sound channels after it. The indices used throughout
    // these tests rely on that order.
    ASSERT_EQ(PoolSize(), 3u);
    EXPECT_EQ(PoolAt(0).Owner().Name(), "AudioChannel_0");
    EXPECT_EQ(PoolAt(0).ChannelType(), ChannelType::Music);
    EXPECT_EQ(PoolAt(1).Owner().Name(), "AudioChannel_1");
    EXPECT_EQ(PoolAt(2).Owner().Name(), "AudioChannel_2");
    EXPECT_EQ(PoolAt(1).ChannelType(), ChannelType::Sounds);
    EXPECT_EQ(PoolAt(1).Source()->OutputGroup()->Name(), "Sounds");
    EXPECT_EQ(PoolAt(0).Source()->OutputGroup()->Name(), "Music");
    ASSERT_NE(AdvancedAudioManager::Instance().Listener(), nullptr);
    EXPECT_EQ(AdvancedAudioManager::Instance().Listener()->Owner().Name(), "Listener");

    // Four sounds meet two free sound channels: the first two fill indices 1 and 2, the other two
    // each add a channel, and 3 becomes 5.
    for (const char* name : {"a", "b", "c", "d"})
        AdvancedAudioManager::Play(Sound(Clip(name, 5.0f)));
    ASSERT_EQ(PoolSize(), 5u);
    EXPECT_EQ(PoolAt(3).Owner().Name(), "AudioChannel_3");
    EXPECT_EQ(PoolAt(4).Owner().Name(), "AudioChannel_4");
    EXPECT_EQ(PoolAt(4).ChannelType(), ChannelType::Sounds);
    EXPECT_TRUE(PoolAt(0).IsFree()) << "sounds never take the music channel";
    EXPECT_EQ(Recorder().ActiveCount(), 4u);

    // A sound that ends frees its channel for the next one.
    Seconds(5.1f);
    EXPECT_TRUE(PoolAt(1).IsFree());
    AdvancedAudioManager::Play(Sound(Clip("e", 1.0f)));
    EXPECT_EQ(PoolSize(), 5u);
    // With all four sound channels free again, the first one in pool order is taken and the pool
    // does not grow.
    EXPECT_EQ(PoolAt(1).Clip()->Name(), "e");
}

TEST_F(AudioChannels, AForcedSoundTakesTheBusyChannelWithTheLeastTimeLeft)
{
    MakeManager();
    AdvancedAudioManager::Play(Sound(Clip("long", 10.0f)));  // AudioChannel_1: 10 s
    AdvancedAudioManager::Play(Sound(Clip("short", 3.0f)));  // AudioChannel_2: 3 s
    Seconds(1.0f); // 9 s and 2 s left
    // The choice goes by the time left, 9 s against 2 s, so "short" gives way. Forcing replaces a
    // sound instead of adding a channel.
    AdvancedAudioManager::Play(Sound(Clip("forced", 1.0f)), AudioContext::Default(), /*forceCancellation*/ true);
    EXPECT_EQ(PoolSize(), 3u);
    EXPECT_EQ(PoolAt(1).Clip()->Name(), "long");
    EXPECT_EQ(PoolAt(2).Clip()->Name(), "forced");
    EXPECT_FALSE(Recorder().LastOf("short")->active);

    // Music: a forced request takes the one music channel over; an unforced one adds a second, and both sound.
    AdvancedAudioManager::Play(Music(Clip("theme", 4.0f), true), AudioContext::Default(), true);
    AdvancedAudioManager::Play(Music(Clip("battle", 4.0f), true), AudioContext::Default(), true);
    EXPECT_EQ(PoolAt(0).Clip()->Name(), "battle");
    // "battle" loops on the single music channel, so an unforced request finds none free. The
    // channel added for it is a music channel, routed to the music group.
    AdvancedAudioManager::Play(Music(Clip("second", 4.0f), true));
    ASSERT_EQ(PoolSize(), 4u);
    EXPECT_EQ(PoolAt(3).ChannelType(), ChannelType::Music);
    EXPECT_EQ(Recorder().ActiveOf("battle").size(), 1u);
    EXPECT_EQ(Recorder().ActiveOf("second").size(), 1u);
    EXPECT_EQ(Recorder().OnVoice(PoolAt(3).Source()->Voice())->group, "Music");
}

TEST_F(AudioChannels, ARepeatWithinTheRestartWindowReusesItsChannelOrIsDroppedFarAway)
{
    // Distances are from the listener at the origin: (6, 8) gives sqrt(36 + 64) = 10, still
    // inside, and (6, 8.1) gives about 10.08, just outside. If neither flag is set, a second voice
    // is expected.
    const struct {
        bool positional;
        engine::Vec2 at;
        float after; // s between the two requests
        bool restarts, dropped;
    } cases[] = {
        {false, {0, 0}, 0.2f, true, false},    // flat: restarts
        {true, {6, 8}, 0.2f, true, false},     // 10 units from the listener: still inside
        {true, {6, 8.1f}, 0.2f, false, true},  // just outside: one voice of the burst is enough
        {false, {0, 0}, 0.6f, false, false},   // outside the window: a second channel
    };
    MakeManager();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // Each case gets a clip of its own, so the recorder's counts by name do not mix with those
        // of an earlier case.
        engine::audio::AudioClip* clip = Clip("shot" + std::to_string(n++), 2.0f);
        const AudioContext place(c.at, c.positional);
        AdvancedAudioManager::Play(Sound(clip), place);
        const size_t before = PoolSize();
        // The clip lasts 2 s, so the first request is still sounding after either wait. The
        // restart window ends somewhere between 0.2 s and 0.6 s.
        Seconds(c.after);
        AdvancedAudioManager::Play(Sound(clip), place);
        const auto active = Recorder().ActiveOf(clip->Name());
        // A restart counts as a second start but leaves one voice, a dropped repeat leaves one
        // start and one voice, and a repeat outside the window gives two of each.
        EXPECT_EQ(Recorder().CountStarted(clip->Name()), c.dropped ? 1u : 2u);
        EXPECT_EQ(active.size(), c.restarts || c.dropped ? 1u : 2u);
        if (c.restarts) {
            EXPECT_NEAR(active.front()->heard, 0.0, 1e-6) << "the clip starts again from its beginning";
        }
        EXPECT_GE(PoolSize(), before);
        // Silences this case's sounds so that the next one finds free channels.
        AdvancedAudioManager::ResetToDefault();
    }
}

TEST_F(AudioChannels, SoundsStartedWhileSoundsArePausedStartPausedUnlessTheyIgnoreThePause)
{
    MakeManager();
    AdvancedAudioManager::Play(Music(Clip("theme", 4.0f), true), AudioContext::Default(), true);
    AdvancedAudioManager::ChannelPause(ChannelType::Sounds, true);
    EXPECT_TRUE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));

    AdvancedAudioManager::Play(Sound(Clip("step", 2.0f)));
    auto click = Sound(Clip("click", 2.0f));
    click.IgnorePause = true;
    // "step" holds one sound channel although it is paused, and this takes the other, so the next
    // sound needs a new channel.
    AdvancedAudioManager::Play(click);
    // A channel made while its type is paused starts paused too.
    AdvancedAudioManager::Play(Sound(Clip("extra", 2.0f)));
    ASSERT_EQ(PoolSize(), 4u);
    EXPECT_TRUE(PoolAt(3).Pause());

    Seconds(1.0f);
    EXPECT_TRUE(Recorder().LastOf("step")->paused);
    EXPECT_TRUE(Recorder().LastOf("extra")->paused);
    EXPECT_FALSE(Recorder().LastOf("click")->paused);
    EXPECT_NEAR(Recorder().LastOf("click")->heard, 1.0, 0.02);
    EXPECT_FALSE(Recorder().LastOf("theme")->paused) << "the music is not a sound";
    Seconds(2.0f);
    // 3 s have passed, longer than the 2 s clip. Had its time run on during the pause, the channel
    // would have been freed by now.
    EXPECT_TRUE(Recorder().LastOf("step")->active) << "a paused sound keeps its channel";

    AdvancedAudioManager::ChannelPause(ChannelType::Sounds, false);
    EXPECT_FALSE(Recorder().LastOf("step")->paused);
    Seconds(2.1f);
    EXPECT_FALSE(Recorder().LastOf("step")->active);
    // About 2.0 s heard in total means that the clip played in full after the pause and lost
    // nothing to it.
    EXPECT_NEAR(Recorder().LastOf("step")->heard, 2.0, 0.02);
}

TEST_F(AudioChannels, ADetachedSoundRidesOnItsOwnerAndIsRemovedWhenItEndsOrItsOwnerGoes)
{
    auto& manager = MakeManager();
    engine::Scene& game = App().Scenes().CreateScene("Arena", 5);
    engine::SceneObject& turret = game.CreateObject("Turret");
    turret.SetPosition({3.0f, 4.0f});

    // The owner in the context is what makes the channel detached: it becomes a child of the
    // turret in the turret's scene, not of the manager. The positional flag shows up as a spatial
    // blend of 1.
    AdvancedAudioManager::Play(Sound(Clip("shot", 0.5f)), AudioContext({3.0f, 4.0f}, true, &turret));
    auto detached = manager.AudioChannelsDetachedPool();
    ASSERT_EQ(detached.size(), 1u);
    EXPECT_EQ(detached[0]->Owner().Name(), "AudioDetachedChannel_0");
    EXPECT_EQ(detached[0]->Owner().Parent(), &turret);
    EXPECT_EQ(&detached[0]->OwnerScene(), &game);
    EXPECT_EQ(detached[0]->Source()->SpatialBlend(), 1.0f);
    // Held as a reference that notices destruction, because the object is expected to be gone
    // after the next wait.
    engine::Ref<engine::SceneObject> first(&detached[0]->Owner());
    Seconds(0.6f);
    EXPECT_TRUE(manager.AudioChannelsDetachedPool().empty());
    EXPECT_FALSE(first) << "the channel's object goes once its sound has ended";

    // An owner destroyed mid-sound takes its channel along, and the manager forgets it.
    AdvancedAudioManager::Play(Sound(Clip("hum", 5.0f)), AudioContext({}, true, &turret));
    EXPECT_EQ(manager.AudioChannelsDetachedPool().size(), 1u);
    // "hum" has most of its 5 s left, so it is the owner's destruction and not the end of the clip
    // that ends the voice and empties the manager's list.
    game.Destroy(turret);
    Frames(1);
    EXPECT_TRUE(manager.AudioChannelsDetachedPool().empty());
    EXPECT_FALSE(Recorder().LastOf("hum")->active);

    // The manager going first leaves detached channels that end quietly later.
    engine::SceneObject& drone = game.CreateObject("Drone");
    AdvancedAudioManager::Play(Sound(Clip("buzz", 0.2f)), AudioContext({}, false, &drone));
    // "buzz" is still playing at this point. From here on its channel has to notice the end of the
    // sound and remove itself without a manager.
    DestroyManager();
    Seconds(0.5f);
    EXPECT_TRUE(drone.Children().empty()) << "its channel still goes once the sound has ended";
    game.Destroy(drone);
    Frames(1);
    engine::ScopedCapture log;
    // A call after the manager is gone must report that and return; it must not bring a new
    // manager into being.
    AdvancedAudioManager::ChannelPause(ChannelType::Sounds, true);
    EXPECT_TRUE(log->Contains("ChannelPause: AudioManager destroyed"));
    AdvancedAudioManager::Play(Sound(Clip("late", 1.0f))); // nothing is made while the process shuts down
    EXPECT_EQ(Recorder().CountStarted("late"), 0u);
}

TEST_F(AudioChannels, EndlessAndCancellableSoundsKeepTheirChannelUntilTheyAreEnded)
{
    MakeManager();
    auto alarm = Sound(Clip("alarm", 1.0f));
    alarm.InfinityLoop = true;
    alarm.Looping = true;
    std::stop_source stop;
    // The token is the way to end this sound from outside: it loops without a limit, and a stop
    // request frees its channel by the next frame.
    AdvancedAudioManager::Play(alarm, AudioContext::Default(), false, stop.get_token());
    auto engineHum = Sound(Clip("engine", 1.0f));
    engineHum.InfinityLoop = true;
    engineHum.Looping = true;
    AdvancedAudioManager::Play(engineHum); // no way to cancel it: only a stop ends it
    auto drill = Sound(Clip("drill", 0.5f));
    drill.Looping = true;
    // A duration together with looping repeats the 0.5 s clip until 2 s are reached, four passes
    // in all, and then the sound ends by itself.
    drill.Duration = 2.0f;
    AdvancedAudioManager::Play(drill);

    Seconds(1.5f);
    EXPECT_TRUE(Recorder().LastOf("alarm")->active);
    EXPECT_TRUE(Recorder().LastOf("drill")->active);
    stop.request_stop();
    Frames(1);
    EXPECT_FALSE(Recorder().LastOf("alarm")->active);
    // 1.5 s, one frame and 0.6 s come to a little over 2.1 s, just past the drill's 2 s.
    Seconds(0.6f);
    EXPECT_FALSE(Recorder().LastOf("drill")->active);
    EXPECT_NEAR(Recorder().LastOf("drill")->heard, 2.0, 0.05);
    Seconds(5.0f);
    EXPECT_TRUE(Recorder().LastOf("engine")->active);
    AdvancedAudioManager::ResetToDefault();
    EXPECT_FALSE(Recorder().LastOf("engine")->active);
}

TEST_F(AudioChannels, MissingClipsAndEmptyListsAreReportedAndStaySilent)
{
    // The settings are changed before the manager is made, so that it starts up with the empty
    // list and the unknown group.
    settings.GameplayMusic.clear();
    settings.MusicMixerGroup = "Tunes";
    engine::ScopedCapture log;
    MakeManager();
    EXPECT_TRUE(log->Contains("field 'MusicMixerGroup': no group \"Tunes\" in the mixer"));
    AdvancedAudioManager::Play(Sound(nullptr));
    EXPECT_TRUE(log->Contains("a sound setting without a clip was asked to play; nothing plays"));
    AdvancedAudioManager::Play(Sound(Clip("broken", 0.0f)));
    EXPECT_TRUE(log->Contains("\"broken\" has no sound to play"));
    AdvancedAudioManager::PlayRandom({});
    EXPECT_TRUE(log->Contains("PlayRandom was given no sound settings to pick from"));
    AdvancedAudioManager::PlayBattleTheme(false); // the wave ended, and there is no gameplay music
    App().Scenes().CreateScene("Game", 3);
    Frames(2);
    // One report each from the empty `PlayRandom`, from the end of the battle theme and from the
    // "Game" scene, where gameplay music would have begun.
    EXPECT_EQ(log->CountContaining("PlayRandom was given no sound settings"), 3u);
    EXPECT_EQ(Recorder().ActiveCount(), 0u);
}

TEST_F(AudioChannels, AManagerWithoutSettingsSaysSoAndStaysSilent)
{
    engine::ScopedCapture log;
    // Asking for the instance without `MakeManager` creates a bare manager that has no settings.
    // The calls below must get through without them.
    AdvancedAudioManager& made = AdvancedAudioManager::Instance();
    EXPECT_EQ(made.Owner().Name(), "durnhold::AdvancedAudioManager (Singleton)");
    EXPECT_TRUE(log->Contains("no GameAudioSettings were given; every sound stays silent"));
    AdvancedAudioManager::PlayButtonUI(true);
    AdvancedAudioManager::ChangeVolume(ChannelType::Music, 0.2f);
    // The change to 0.2 has no effect without settings; the volume reads as full.
    EXPECT_EQ(AdvancedAudioManager::GetVolume(ChannelType::Music, false), 1.0f);
    EXPECT_TRUE(made.AudioChannelsPool().empty());
    EXPECT_TRUE(Recorder().Sounds().empty());
    // This manager was not made through the fixture, so the test removes it itself. The end of the
    // frame carries the destruction out.
    App().Scenes().Persistent().Destroy(made.Owner());
    App().Scenes().Persistent().EndOfFrame();
}

TEST_F(AudioChannels, TheListenerFollowsItsTargetAndIsMadeAgainAfterItsSceneGoes)
{
    auto& manager = MakeManager();
    // Changed after the manager was made and still expected to count, so the height has to be read
    // when the listener is placed. A height of 2 becomes z = -2.
    settings.ListenerHeight = 2.0f;
    engine::Scene& arena = App().Scenes().CreateScene("Arena", 5);
    engine::SceneObject& camera = arena.CreateObject("Camera");
    camera.SetPosition({5.0f, -1.0f});
    AdvancedAudioManager::UpdateListener(camera);
    engine::audio::AudioListener* listener = manager.Listener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->Owner().Parent(), &camera);
    EXPECT_EQ(&listener->OwnerScene(), &arena);
    EXPECT_EQ(listener->Owner().Position(), (engine::Vec2{5.0f, -1.0f}));
    EXPECT_FLOAT_EQ(listener->PositionZ(), -2.0f);

    // The listener is a child of the camera and goes down with the arena. The manager must then
    // report none instead of keeping a dead pointer.
    App().Scenes().Unload(arena);
    EXPECT_EQ(manager.Listener(), nullptr);
    // Creating a scene is what prompts a new listener. With no target to follow, it sits under the
    // manager's own object and becomes the main one again.
    App().Scenes().CreateScene("Menu", 1);
    ASSERT_NE(manager.Listener(), nullptr);
    EXPECT_EQ(manager.Listener()->Owner().Parent(), &manager.Owner());
    EXPECT_EQ(engine::audio::AudioListener::Main(), manager.Listener());
}
