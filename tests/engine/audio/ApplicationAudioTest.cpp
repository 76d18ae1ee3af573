#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <string>

using namespace engine::audio;

TEST(ApplicationAudio, AHeadlessRunRecordsWhatPlaysFrameByFrame)
{
    engine::AppOptions options;
    options.headless = true;
    options.headlessFrameTime = 0.02f;
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.Audio(), nullptr);
    ASSERT_EQ(AudioSystem::Current(), app.Audio());
    RecordingAudioBackend* recorder = app.Audio()->Recorder();
    ASSERT_NE(recorder, nullptr);

    auto clip = AudioClip::Create("Chime", 0.5f);
    engine::Scene& scene = app.Scenes().CreateScene("Menu", 1);
    auto& source = scene.CreateObject("chime").AddComponent<AudioSource>();
    source.SetClip(clip.get());
    source.Play();
    for (int i = 0; i < 10; ++i)
        app.RunFrame();
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 15; ++i)
        app.RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_NE(recorder->LastOf("Chime"), nullptr);
    EXPECT_NEAR(recorder->LastOf("Chime")->heard, 0.5, 1e-4);
    EXPECT_TRUE(recorder->LastOf("Chime")->reachedEnd);
    app.Stop();
    EXPECT_EQ(app.Audio(), nullptr);
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST(ApplicationAudio, ARunNotAskedToBeHeadlessPlaysThroughTheDevice)
{
    engine::AppOptions options; // no display under CTest: no window, but sound where a device opens
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.Audio(), nullptr);
    if (app.Audio()->Recorder())
        GTEST_SKIP() << "no audio device here";
    EXPECT_EQ(app.Audio()->Backend().Name(), "SDL2_mixer");
}

// A machine whose sound card is missing (here: a driver that does not exist): the game says so once, at
// warning, and plays on silently; the sources run against the recorder as in a headless run.
TEST(ApplicationAudio, WithNoAudioDeviceTheGamePlaysOnAfterOneLogLine)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    engine::ScopedCapture log;
    {
        engine::AppOptions options;
        options.headlessFrameTime = 0.02f;
        engine::Application app(options);
        ASSERT_TRUE(app.Start());
        ASSERT_NE(app.Audio(), nullptr);
        ASSERT_NE(app.Audio()->Recorder(), nullptr) << "no device, so nothing plays";
        auto clip = AudioClip::Create("Chime", 0.1f);
        engine::Scene& scene = app.Scenes().CreateScene("Menu", 1);
        auto& source = scene.CreateObject("chime").AddComponent<AudioSource>();
        source.SetClip(clip.get());
        source.Play();
        for (int i = 0; i < 20; ++i)
            app.RunFrame();
        EXPECT_FALSE(source.IsPlaying()) << "the clip ran its length";
        app.Stop();
    }
    if (before)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 1u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    EXPECT_EQ(log->CountContaining("audio"), 1u) << "one line about the sound";
    EXPECT_TRUE(log->Contains("No audio device could be opened, the game plays on without sound: "));
}
