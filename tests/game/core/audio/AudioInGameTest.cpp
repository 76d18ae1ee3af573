// The whole game booted in-process: the menu theme is recorded in a headless run and played through
// SDL2_mixer (the dummy driver under CTest, a real device on a desk) in a run that is not headless.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/audio/AudioChannel.h"
#include "engine/audio/AudioSource.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

class AudioInGame : public ::testing::Test {
protected:
    AudioInGame() : m_Previous(engine::DataFolder::Path()) { engine::DataFolder::SetPath(m_Data.Path()); engine::Time::Reset(); }
    ~AudioInGame() override
    {
        // The booted game set up the porting layer and the preference facade for the process.
        durnhold::testing::ResetProcessState();
        engine::DataFolder::SetPath(m_Previous);
        engine::Time::Reset();
    }

    static engine::AppOptions Options(bool headless)
    {
        engine::AppOptions options;
        options.headless = headless;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        return options;
    }

    // The boot scene moves on to the menu, whose load starts the theme.
    static void RunIntoTheMenu(engine::Application& app)
    {
        for (int i = 0; i < 1200 && !(app.Scenes().Active() && app.Scenes().Active()->Name() == "Menu"); ++i)
            app.RunFrame();
        ASSERT_NE(app.Scenes().Active(), nullptr);
        ASSERT_EQ(app.Scenes().Active()->Name(), "Menu");
    }

    testsupport::TempDir m_Data;
    std::filesystem::path m_Previous;
};

} // namespace

TEST_F(AudioInGame, AHeadlessRunRecordsTheMenuThemeOnTheMusicChannel)
{
    engine::Application app(Options(true));
    ASSERT_TRUE(app.Start());
    durnhold::DurnholdGame game;
    game.Boot(app);
    RunIntoTheMenu(app);
    for (int i = 0; i < 60; ++i)
        app.RunFrame();
    engine::audio::RecordingAudioBackend* recorder = app.Audio()->Recorder();
    ASSERT_NE(recorder, nullptr);
    const auto theme = recorder->ActiveOf("MenuTheme");
    ASSERT_EQ(theme.size(), 1u);
    EXPECT_EQ(theme[0]->group, "Music");
    EXPECT_TRUE(theme[0]->looping);
    EXPECT_NEAR(theme[0]->heard, 1.0, 0.02);
    EXPECT_NEAR(theme[0]->gain, 0.8f, 1e-4f); // the setting's volume at full channel volume
    auto& pool = durnhold::AdvancedAudioManager::Instance().AudioChannelsPool();
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pool[0]->Owner().Name(), "AudioChannel_0");
    game.Shutdown(app);
    app.Stop();
}

TEST_F(AudioInGame, ARunWithSoundPlaysTheMenuThemeThroughSdlMixer)
{
    engine::Application app(Options(false));
    ASSERT_TRUE(app.Start());
    auto* device = dynamic_cast<engine::audio::SdlMixerAudioBackend*>(&app.Audio()->Backend());
    if (!device) {
        app.Stop();
        GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    }
    durnhold::DurnholdGame game;
    game.Boot(app);
    RunIntoTheMenu(app);
    for (int i = 0; i < 10; ++i)
        app.RunFrame();
    auto& pool = durnhold::AdvancedAudioManager::Instance().AudioChannelsPool();
    ASSERT_FALSE(pool.empty());
    engine::audio::AudioSource* source = pool[0]->Source();
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "MenuTheme");
    EXPECT_TRUE(device->IsChannelPlaying(source->Voice()));
    game.Shutdown(app);
    app.Stop();
}
