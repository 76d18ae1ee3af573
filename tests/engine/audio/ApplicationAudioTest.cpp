/*
 * Runs whole applications, and one audio system on its own, to check which back end the sounds go
 * to and what becomes of sources that are playing. The recorder takes the place of a device: it
 * keeps a record of each sound and moves it on by frame time, so lengths and positions can be
 * checked on a machine with no sound card. No source is handed a system here; one exists, made by
 * the application or directly, before Play is called. The tests that need a real device skip
 * themselves when they still find the recorder in place.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine::audio;

TEST(ApplicationAudio, AHeadlessRunRecordsWhatPlaysFrameByFrame)
{
    engine::AppOptions options;
    options.headless = true;
    // The fixed step makes the clip's end countable: 0.5 s at 0.02 s a frame is 25 frames. After
    // 10 frames (0.2 s) the source must still play, and after 15 more it must have stopped.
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
    // The record outlives the sound, so what was heard can still be read after the source has let
    // go of its voice. It has to be read before Stop, which takes the audio system and its
    // recorder away.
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
    // Recorder() is null unless the recorder is the back end in use, so a result here means that
    // no device was opened.
    if (app.Audio()->Recorder())
        GTEST_SKIP() << "no audio device here";
    EXPECT_EQ(app.Audio()->Backend().Name(), "SDL2_mixer");
}

// A machine whose sound card is missing (here: a driver that does not exist): the game says so once, at
// warning, and plays on silently; the sources run against the recorder as in a headless run.
TEST(ApplicationAudio, WithNoAudioDeviceTheGamePlaysOnAfterOneLogLine)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the setenv below may invalidate the pointer from getenv.
    // Afterwards the pointer serves only to tell an unset variable from one set to an empty
    // string.
    const std::string previous = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    // The capture begins before the application is made, so that the warning logged while it
    // starts is counted. The inner block ends the application before the environment is put back
    // and the lines are counted.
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
        // Twenty frames are 0.4 s, well past the 0.1 s clip, so a source still playing here would
        // mean that time does not pass for sounds without a device.
        for (int i = 0; i < 20; ++i)
            app.RunFrame();
        EXPECT_FALSE(source.IsPlaying()) << "the clip ran its length";
        app.Stop();
    }
    if (before)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // This counts warnings from the whole run, not just those about audio, so another warning
    // raised anywhere between start and stop fails the test too.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 1u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    EXPECT_EQ(log->CountContaining("audio"), 1u) << "one line about the sound";
    EXPECT_TRUE(log->Contains("No audio device could be opened, the game plays on without sound: "));
}

// The device is asked for once the first frame is on screen (opening it can take a tenth of a second):
// until then sounds are recorded, and what plays then moves over to the device from its start.
TEST(ApplicationAudio, ARunOpensTheDeviceAfterItsFirstFrameAndWhatPlaysMovesOverToIt)
{
    // The game is declared before the application and so destroyed after it. The stage added in
    // Boot captures both the game and the application, and the source uses a clip that the game
    // owns.
    struct Game final : engine::IGame {
        std::unique_ptr<AudioClip> clip = AudioClip::Create("Theme", 5.0f);
        AudioSource* source = nullptr;
        std::vector<std::string> backends; // the back end in each frame
        std::vector<bool> playing;
        void Boot(engine::Application& app) override
        {
            engine::Scene& scene = app.Scenes().CreateScene("Menu", 1);
            source = &scene.CreateObject("theme").AddComponent<AudioSource>();
            source->SetClip(clip.get());
            source->SetLoop(true);
            source->Play();
            app.AddStage(engine::FrameStage::Update, [this, &app] {
                backends.emplace_back(app.Audio()->Backend().Name());
                playing.push_back(source->IsPlaying());
            });
        }
    } game;
    engine::AppOptions options; // not headless: a run with sound (no display under CTest, so no window)
    // The run ends by itself after three frames, which gives the stage three entries: one from
    // before the device is asked for and two from after.
    options.frames = 3;
    options.headlessFrameTime = 0.02f;
    engine::Application app(options);
    ASSERT_EQ(app.Run(game), 0);
    // This has to be an ASSERT, since the lines below index the vector and a shorter run would
    // read past its end.
    ASSERT_EQ(game.backends.size(), 3u);
    EXPECT_EQ(game.backends[0], "recorder") << "the first frame goes up before the device is asked for";
    if (game.backends[1] == "recorder")
        GTEST_SKIP() << "no audio device here";
    EXPECT_EQ(game.backends[1], "SDL2_mixer");
    EXPECT_EQ(game.backends[2], "SDL2_mixer");
    EXPECT_EQ(game.playing, (std::vector<bool>{true, true, true})) << "the theme plays on through the change";
}

TEST(ApplicationAudio, ANewBackEndTakesOverWhatPlaysFromItsStartAndWhatIsPausedStaysPaused)
{
    auto first = std::make_unique<RecordingAudioBackend>();
    // The reference is taken before the pointer is moved into the system. It stays valid after the
    // change because UseBackend hands the old back end to the caller, where `replaced` keeps it
    // alive for the checks that follow.
    RecordingAudioBackend& before = *first;
    AudioSystem system(std::move(first));
    auto theme = AudioClip::Create("Theme", 10.0f);
    auto chime = AudioClip::Create("Chime", 2.0f);
    engine::Scene scene("Menu", 1);
    auto& music = scene.CreateObject("music").AddComponent<AudioSource>();
    music.SetClip(theme.get());
    music.SetLoop(true);
    music.Play();
    auto& held = scene.CreateObject("held").AddComponent<AudioSource>();
    held.SetClip(chime.get());
    held.Play();
    held.Pause();
    // Moves the music to 0.5 s first; without this, a restart from 0 could not be told from a
    // position that was carried over.
    system.Update(0.5f);

    auto second = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& after = *second;
    const std::unique_ptr<AudioBackend> replaced = system.UseBackend(std::move(second));
    ASSERT_EQ(replaced.get(), &before);
    EXPECT_EQ(before.ActiveCount(), 0u) << "silent where it was";
    ASSERT_NE(after.LastOf("Theme"), nullptr);
    EXPECT_TRUE(after.LastOf("Theme")->looping);
    EXPECT_EQ(after.LastOf("Theme")->voice, music.Voice());
    EXPECT_FLOAT_EQ(music.Time(), 0.0f) << "from its start, as the device plays it";
    ASSERT_NE(after.LastOf("Chime"), nullptr);
    EXPECT_TRUE(after.LastOf("Chime")->paused);
    EXPECT_TRUE(held.IsPaused());
    system.Update(0.25f);
    EXPECT_TRUE(music.IsPlaying());
    // The count goes on from the restart: 0.25 s, where a kept position would give 0.75 s. The new
    // recorder likewise has heard just the 0.25 s played through it.
    EXPECT_NEAR(music.Time(), 0.25f, 1e-4f);
    EXPECT_NEAR(after.LastOf("Theme")->heard, 0.25, 1e-4);
}
