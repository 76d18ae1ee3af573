/*
 * Drives audio sources against a recorder, with time moved by hand, and checks playback state,
 * voice numbers, gain and pan. A source takes a voice from the system when it plays and gives it
 * back when it ends, is stopped or is destroyed. Changes to volume settings reach a sounding voice
 * at the next system update, so tests step a frame before they look. The last test needs no
 * system: it checks which listener is the main one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

using namespace engine::audio;

namespace {
constexpr float Frame = 1.0f / 60.0f;

// Gives each test its own scene, clips and audio system, with the recorder as the back end.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : m_System(std::make_unique<AudioSystem>(std::make_unique<RecordingAudioBackend>())) {}

    // The scene owns the returned source, so the reference holds until its object is destroyed.
    // The source has a clip but has not been started.
    AudioSource& MakeSource(const char* name, AudioClip* clip)
    {
        auto& source = m_Scene.CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // The engine's real-time clock and the audio system are moved by the same amount,
            // clock first, so that both agree on the time when the system updates.
            engine::Time::AdvanceRealTime(Frame);
            m_System->Update(Frame);
        }
    }
    // Valid only while the system exists; it must not be called once a test has reset m_System.
    RecordingAudioBackend& Recorder() { return *m_System->Recorder(); }

    // The order of these members matters, as they are destroyed from last to first: the system
    // goes first, then the scene with its sources, and last the clips the sources point to.
    std::unique_ptr<AudioClip> m_Second = AudioClip::Create("Second", 1.0f);
    std::unique_ptr<AudioClip> m_Long = AudioClip::Create("Long", 10.0f);
    engine::Scene m_Scene{"Audio", 0};
    std::unique_ptr<AudioSystem> m_System;
};
} // namespace

TEST_F(AudioSourceTest, AClipPlaysForItsLengthThenFreesItsVoice)
{
    auto& source = MakeSource("a", m_Second.get());
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Voice(), 0);
    // 59 frames are about 0.983 s of the 1 s clip, so it still plays; the sixtieth frame brings it
    // to its end.
    Step(59);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 59 * Frame, 1e-4f);
    Step(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Voice(), -1);
    EXPECT_EQ(m_System->StartedSourceCount(), 0u);
    const RecordedSound* sound = Recorder().LastOf("Second");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->active);
    EXPECT_TRUE(sound->reachedEnd);
    EXPECT_NEAR(sound->heard, 1.0, 1e-3);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPausingHoldsThePosition)
{
    auto& source = MakeSource("a", m_Second.get());
    source.SetLoop(true);
    source.Play();
    Step(90);
    EXPECT_TRUE(source.IsPlaying());
    // 90 frames are 1.5 s, which on a looping 1 s clip is position 0.5. The recorder's `heard`
    // does not wrap and stands at 1.5.
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);

    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    Step(120);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
    EXPECT_TRUE(Recorder().OnVoice(0)->paused);
    EXPECT_NEAR(Recorder().OnVoice(0)->heard, 1.5, 1e-3) << "a paused sound is not heard";

    source.UnPause();
    Step(30);
    // Another 0.5 s after the pause brings the position round to 0 and the total heard to 2.0. The
    // 120 paused frames count in neither.
    EXPECT_NEAR(source.Time(), 0.0f, 1e-3f);
    EXPECT_NEAR(Recorder().OnVoice(0)->heard, 2.0, 1e-3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying() || source.IsPaused());
    // Looked up by clip name because the voice is free after Stop. A sound that was cut off must
    // not be recorded as having reached its end.
    EXPECT_FALSE(Recorder().LastOf("Second")->reachedEnd);
}

TEST_F(AudioSourceTest, VoicesAreReusedLowestFirstAndARestartKeepsItsVoice)
{
    auto& a = MakeSource("a", m_Long.get());
    auto& b = MakeSource("b", m_Long.get());
    auto& c = MakeSource("c", m_Long.get());
    a.Play();
    b.Play();
    EXPECT_EQ(a.Voice(), 0);
    EXPECT_EQ(b.Voice(), 1);
    a.Stop();
    c.Play();
    EXPECT_EQ(c.Voice(), 0);
    Step(30);
    b.Play();
    EXPECT_EQ(b.Voice(), 1);
    EXPECT_FLOAT_EQ(b.Time(), 0.0f);
    // The four starts are a, b, c and b again: a restart counts as a new sound even though it
    // stays on voice 1. Two are active, c and the second start of b.
    EXPECT_EQ(Recorder().CountStarted("Long"), 4u);
    EXPECT_EQ(Recorder().ActiveCount(), 2u);

    // A source that goes with its object stops and gives its voice back.
    m_Scene.Destroy(c.Owner());
    // Destroy alone is not enough here; the object and its source go at the end of the frame,
    // which leaves b as the one started source.
    m_Scene.EndOfFrame();
    EXPECT_EQ(m_System->StartedSourceCount(), 1u);
    EXPECT_EQ(Recorder().ActiveCount(), 1u);
}

TEST_F(AudioSourceTest, NothingSoundsWithoutAPlayableClip)
{
    auto silent = AudioClip::Create("Silent", 0.0f);
    auto& none = MakeSource("none", nullptr);
    auto& empty = MakeSource("empty", silent.get());
    none.Play();
    empty.Play();
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_FALSE(empty.IsPlaying());
    // Not even a start may reach the back end, whether the clip is missing or has zero length.
    EXPECT_TRUE(Recorder().Sounds().empty());
}

TEST_F(AudioSourceTest, VolumeGroupAndDistanceSetTheGain)
{
    auto mixer = AudioMixer::Create({{"Master", "", ""}, {"Music", "Master", "MusicVolume"}});
    auto& source = MakeSource("music", m_Long.get());
    source.SetVolume(0.5f);
    source.SetOutputGroup(mixer->FindGroup("Music"));
    source.Play();
    EXPECT_EQ(Recorder().OnVoice(0)->group, "Music");
    // Right after Play the gain is already set, without a step: volume 0.5 times a group gain of
    // 1. At -6.0206 dB the group gives 0.5, which makes 0.25.
    EXPECT_FLOAT_EQ(Recorder().OnVoice(0)->gain, 0.5f);

    mixer->SetFloat("MusicVolume", -6.0206f);
    Step(1);
    EXPECT_NEAR(Recorder().OnVoice(0)->gain, 0.25f, 1e-4f) << "a parameter change reaches playing sounds";
    mixer->SetFloat("MusicVolume", AudioMixer::MinDecibels);
    Step(1);
    EXPECT_EQ(Recorder().OnVoice(0)->gain, 0.0f);

    // Positional: 4 units to the right of a listener 3 units in front of the plane is 5 units away.
    auto& listener = m_Scene.CreateObject("listener").AddComponent<AudioListener>();
    listener.SetPositionZ(-3.0f);
    auto& shot = MakeSource("shot", m_Long.get());
    shot.Owner().SetPosition({4.0f, 0.0f});
    shot.SetSpatialBlend(1.0f);
    shot.Play();
    const RecordedSound* positional = Recorder().OnVoice(shot.Voice());
    ASSERT_NE(positional, nullptr);
    // The distance is the root of 4² + 3², or 5; the gain is 1/5 = 0.2 and the pan is the sideways
    // share, 4/5 = 0.8.
    EXPECT_NEAR(positional->gain, 0.2f, 1e-4f);
    EXPECT_NEAR(positional->pan, 0.8f, 1e-4f);
    // With no blend the listener no longer matters, so gain and pan return to 1 and 0. The record
    // fetched earlier is read again, since the update changes the sound in place.
    shot.SetSpatialBlend(0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(positional->gain, 1.0f);
    EXPECT_FLOAT_EQ(positional->pan, 0.0f);
}

TEST_F(AudioSourceTest, SourcesOutlivingTheSystemAreLeftStopped)
{
    auto& source = MakeSource("kept", m_Long.get());
    source.Play();
    // The system must stop the sources it started as it goes, because they live on in the scene
    // and would otherwise keep a voice number that means nothing.
    m_System.reset();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Voice(), -1);
    source.Play(); // no system: nothing to sound on, nothing breaks
    source.Stop();
    m_Scene.Destroy(source.Owner());
    // The source is destroyed here with no system left, so its teardown has to cope with that as
    // well.
    m_Scene.EndOfFrame();
}

TEST(AudioListener, OnlyTheFirstEnabledListenerHears)
{
    engine::Scene scene("Ears", 0);
    auto& first = scene.CreateObject("first").AddComponent<AudioListener>();
    auto& second = scene.CreateObject("second").AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Main(), &first);
    // Disabling the first listener passes the role to the next enabled one, and once the objects
    // are destroyed there is no main listener, so callers have to expect null.
    first.SetEnabled(false);
    EXPECT_EQ(AudioListener::Main(), &second);
    scene.DestroyAll();
    EXPECT_EQ(AudioListener::Main(), nullptr);
}
