// The scene components that connect objects to the audio manager: channel pauses that follow the clock, the
// click of buttons, a sound per contact and the stingers of the nights.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioChannel.h"
#include "game/core/audio/components/AudioListenerMover.h"
#include "game/core/audio/components/MusicButton.h"
#include "game/core/audio/components/PlaySound.h"
#include "game/core/audio/components/TimeDayMusic.h"
#include "engine/log/Log.h"
#include "game/core/audio/components/TimePausedAudioProvider.h"
#include "game/core/audio/components/TriggerMusicPlay.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "tests/game/core/audio/AudioTestSupport.h"

using durnhold::AdvancedAudioManager;
using durnhold::ChannelType;

namespace {

// Gives each test a manager, a scene and a clock. Members are built in declaration order, so
// timeSettings has to stay above the clock that is constructed from it.
class SoundComponents : public ::testing::Test, public audiotest::AudioFixture {
protected:
    // The body runs after the AudioFixture base and the members are built, so the scene already
    // exists when the manager is made.
    SoundComponents() { MakeManager(); }

    // Made inactive, injected, then switched on, as a scene container does it.
    template <class T, class Setup>
    T& Make(const char* name, Setup setup)
    {
        engine::SceneObject& object = scene.CreateObject(name);
        // A component added to an active object would be enabled at once, before setup has filled
        // its fields and injected what it needs.
        object.SetActive(false);
        T& component = object.template AddComponent<T>();
        setup(component);
        object.SetActive(true);
        return component;
    }

    engine::Scene& scene = App().Scenes().CreateScene("Sounds", 5);
    durnhold::TimeSettings timeSettings;
    durnhold::TimeEntity clock{timeSettings};
    // Only its address matters: it is the key a pause is held under, and Play with the same
    // address takes that pause back.
    int pauser = 0;
};

TEST_F(SoundComponents, ThePauseProviderPausesItsChannelTypesWithTheClockAndResumesThemWhenItGoes)
{
    clock.PostInit();
    auto& provider = Make<durnhold::TimePausedAudioProvider>("Pause", [&](auto& p) {
        p.PausedChannels = {ChannelType::Sounds};
        p.Inject(&clock);
    });
    AdvancedAudioManager::Play(Sound(Clip("step", 3.0f)));
    AdvancedAudioManager::Play(Music(Clip("theme", 4.0f), true, 8.0f));
    clock.Pause(&pauser);
    // The provider turned the clock's pause into a channel pause before Pause returned; no frame
    // has run since.
    EXPECT_TRUE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));
    EXPECT_FALSE(AdvancedAudioManager::CurrentPauseState(ChannelType::Music)) << "only the listed types";
    AdvancedAudioManager::Play(Sound(Clip("during", 3.0f)));
    auto ignoring = Sound(Clip("ignoring", 3.0f));
    ignoring.IgnorePause = true;
    AdvancedAudioManager::Play(ignoring);
    Frames(2);
    EXPECT_TRUE(Recorder().LastOf("step")->paused);
    EXPECT_TRUE(Recorder().LastOf("during")->paused) << "a sound started during the pause starts paused";
    EXPECT_FALSE(Recorder().LastOf("ignoring")->paused);
    EXPECT_FALSE(Recorder().LastOf("theme")->paused);

    clock.Play(&pauser);
    EXPECT_FALSE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));
    EXPECT_FALSE(Recorder().LastOf("step")->paused);

    // Gone while the clock is paused: its types are resumed at once, and the clock reaches it no more.
    clock.Pause(&pauser);
    // Proves the pause is on, so the false after the destruction can only come from the provider
    // going away.
    ASSERT_TRUE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));
    scene.Destroy(provider.Owner());
    scene.EndOfFrame();
    EXPECT_FALSE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));
    clock.Play(&pauser);
    // A provider still subscribed to the clock would pause the sounds again on this call.
    clock.Pause(&pauser);
    EXPECT_FALSE(AdvancedAudioManager::CurrentPauseState(ChannelType::Sounds));
    clock.Play(&pauser);
}

TEST_F(SoundComponents, APauseProviderOutlivingTheManagerAtQuitLogsNoWarning)
{
    auto& provider = Make<durnhold::TimePausedAudioProvider>("Pause", [&](auto& p) {
        p.PausedChannels = {ChannelType::Sounds};
        p.Inject(&clock);
    });
    // Reverses the usual order: the manager goes first, so the provider meets a destroyed manager
    // when its own object is removed.
    DestroyManager();
    ASSERT_TRUE(AdvancedAudioManager::IsDestroyed());
    // Opened after the manager is gone, so messages from its destruction do not count, only those
    // from removing the provider.
    engine::ScopedCapture log;
    scene.Destroy(provider.Owner());
    scene.EndOfFrame();
    EXPECT_EQ(log->CountContaining("AudioManager destroyed"), 0u) << "nothing is left to resume";
}

TEST_F(SoundComponents, AButtonClicksWithTheTapItsStateAsksForOrWithItsOwnSound)
{
    // Each row sets the state of object and button before the click and names the one sound that
    // may start. The customSound flag also decides whether sounds are paused during that row.
    struct Case {
        const char* name;
        bool objectActive;
        bool interactable;
        bool playInactive;
        bool customSound;
        const char* heard; // null: silence
    } cases[] = {
        {"interactable", true, true, false, false, "Tap"},
        {"not interactable", true, false, false, false, "TapInactive"},
        {"inactive object", false, true, false, false, nullptr},
        {"inactive object, played anyway", false, true, true, false, "Tap"},
        {"own sound while sounds are paused", true, true, false, true, "Own"},
    };
    auto* own = Clip("Own", 0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps counting across rows, so each row compares differences. Before the
        // fourth row "Tap" has already started once, in the first; the count then goes from 1 to 2
        // and the difference is the expected 1.
        const size_t taps = Recorder().CountStarted("Tap"), inactive = Recorder().CountStarted("TapInactive"),
                     owns = Recorder().CountStarted("Own");
        AdvancedAudioManager::ChannelPause(ChannelType::Sounds, c.customSound);
        engine::SceneObject& object = scene.CreateObject(c.name);
        auto& button = object.AddComponent<engine::ui::Button>();
        auto& music = object.AddComponent<durnhold::MusicButton>();
        music.PlayInactive = c.playInactive;
        music.CustomSound = c.customSound;
        music.Click = own;
        Frames(1); // started
        button.SetInteractable(c.interactable);
        // Switched off only after the frame above, so the silence of the third row comes from how
        // the click is handled and not from a component that never started.
        object.SetActive(c.objectActive);
        // Raised directly on the event, so the handler also runs for a button that is not
        // interactable or whose object is inactive.
        button.OnClick.Raise();
        Frames(1);
        const char* names[] = {"Tap", "TapInactive", "Own"};
        const size_t before[] = {taps, inactive, owns};
        // Checks the three names in every row, so a wrong or additional sound fails as well as a
        // missing one. With heard null, each difference has to be 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Recorder().CountStarted(names[i]) - before[i], c.heard && std::string(c.heard) == names[i] ? 1u : 0u) << names[i];
        if (c.customSound) {
            EXPECT_FALSE(Recorder().LastOf("Own")->paused) << "its sound ignores the pause";
            // The test set only Click and the CustomSound flag. IgnorePause is false in a new
            // context, so the component itself switched it on.
            EXPECT_TRUE(music.ClipContext.IgnorePause);
            EXPECT_EQ(music.ClipContext.ChannelType, ChannelType::Sounds);
        }
        // The channel pause belongs to the manager and would otherwise last into the next row.
        AdvancedAudioManager::ChannelPause(ChannelType::Sounds, false);
    }
}

TEST_F(SoundComponents, EveryContactAtATriggerPlaysOnANewDetachedChannelRidingOnTheObject)
{
    // Never stepped in this test: the contacts are raised by hand through the relay.
    engine::PhysicsWorld physics;
    engine::SceneObject& zone = scene.CreateObject("Zone");
    zone.SetPosition({4.0f, 2.0f});
    zone.AddComponent<engine::BoxCollider>();
    auto& relay = zone.AddComponent<durnhold::Trigger>();
    auto& music = zone.AddComponent<durnhold::TriggerMusicPlay>();
    music.ClipContext = Sound(Clip("chime", 2.0f));
    music.is3D = true;
    engine::SceneObject& hero = scene.CreateObject("Hero");
    auto& heroCollider = hero.AddComponent<engine::BoxCollider>();
    Frames(1); // started: registered on the relay
    relay.InvokeEnter(heroCollider);
    // The same collider again, with no frame in between and a clip of 2 seconds. The first channel
    // is still busy, so the second contact has to get one of its own.
    relay.InvokeEnter(heroCollider);
    const auto detached = AdvancedAudioManager::Instance().AudioChannelsDetachedPool();
    ASSERT_EQ(detached.size(), 2u);
    for (auto* channel : detached) {
        // As a child of the zone the channel moves along with it, which matters because the sound
        // is played fully spatial.
        EXPECT_EQ(channel->Owner().Parent(), &zone);
        EXPECT_EQ(channel->Source()->SpatialBlend(), 1.0f);
    }
    EXPECT_EQ(Recorder().CountStarted("chime"), 2u);

    // Gone, it leaves the relay's list: a later contact plays nothing.
    scene.Destroy(music);
    scene.EndOfFrame();
    // Only the component was destroyed. Zone and relay live on, so a handler left on the relay
    // would still be called here and raise the count to 3.
    relay.InvokeEnter(heroCollider);
    EXPECT_EQ(Recorder().CountStarted("chime"), 2u);
}

TEST_F(SoundComponents, AnObjectPlaysItsSoundWhenItStartsIfAskedAndTheListenerFollowsItsMover)
{
    struct Case {
        bool playOnStart;
        size_t plays;
    } cases[] = {{true, 1u}, {false, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playOnStart);
        // Both cases use the clip name "start", so the second begins with a count of 1 and has to
        // add 0.
        const size_t before = Recorder().CountStarted("start");
        engine::SceneObject& object = scene.CreateObject("Sound");
        auto& sound = object.AddComponent<durnhold::PlaySound>();
        sound.AudioContext = Sound(Clip("start", 0.1f));
        sound.PlayOnStart = c.playOnStart;
        Frames(1);
        EXPECT_EQ(Recorder().CountStarted("start") - before, c.plays);
    }
    engine::SceneObject& hero = scene.CreateObject("Hero");
    hero.AddComponent<durnhold::AudioListenerMover>();
    Frames(1);
    ASSERT_NE(AdvancedAudioManager::Instance().Listener(), nullptr);
    // The listener is the manager's own; within one frame the mover has made it a child of the
    // hero, so it follows without being copied.
    EXPECT_EQ(AdvancedAudioManager::Instance().Listener()->Owner().Parent(), &hero);
}

// A wave source driven by hand: raising true starts the night sound and raising false the day
// sound.
class Waves final : public durnhold::IWaveNotifier {
public:
    engine::Event<bool>& OnWaveSpawned() override { return waves; }
    engine::Event<bool> waves;
};

TEST_F(SoundComponents, AWaveStartPlaysTheNightStingerItsCountOfTimesOnRealTimeAlsoWhilePaused)
{
    Waves foe;
    auto& music = Make<durnhold::TimeDayMusic>("Music", [&](auto& m) {
        m.StartNightSound.Context = Sound(Clip("night", 0.1f));
        m.StartNightSound.PlayingCount = 3;
        m.StartNightSound.TimeBetweenPlaying = 0.5f;
        m.StartDaySound.Context = Sound(Clip("day", 0.1f));
        m.StartDaySound.PlayingCount = 1;
        m.Inject(&foe);
    });
    // Lets the component start before the first wave is raised.
    Frames(1);
    engine::Time::SetTimeScale(0.0f); // a paused game: the waits are real time
    foe.waves.Raise(true);
    // The first play happens inside Raise itself; only the repeats wait.
    EXPECT_EQ(Recorder().CountStarted("night"), 1u);
    // Just past the gap of 0.5 s, so the second play is due and the third, at about 1.0 s, is not.
    Seconds(0.55f);
    EXPECT_EQ(Recorder().CountStarted("night"), 2u);
    // Brings the total to 1.55 s, past the third play. The next second leaves room for a fourth,
    // which must not come.
    Seconds(1.0f);
    EXPECT_EQ(Recorder().CountStarted("night"), 3u);
    Seconds(1.0f);
    EXPECT_EQ(Recorder().CountStarted("night"), 3u) << "three times, no more";
    foe.waves.Raise(false);
    EXPECT_EQ(Recorder().CountStarted("day"), 1u);

    // A series stops when the component is switched off.
    foe.waves.Raise(true);
    EXPECT_EQ(Recorder().CountStarted("night"), 4u);
    music.SetEnabled(false);
    // The remaining two plays would fall at about 0.5 and 1.0 s, so 1.5 s is long enough to show
    // that the series was dropped and not merely delayed.
    Seconds(1.5f);
    EXPECT_EQ(Recorder().CountStarted("night"), 4u);
    // The time scale is static state, so it is put back for the tests that run afterwards.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
