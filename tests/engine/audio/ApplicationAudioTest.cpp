#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"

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
