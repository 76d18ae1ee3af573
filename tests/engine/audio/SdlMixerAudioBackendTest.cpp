#include <gtest/gtest.h>

#include <SDL.h>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerAudioBackend.h"

using namespace engine::audio;

// Runs against SDL's dummy driver under CTest, against a real device on a desk.
TEST(SdlMixerAudioBackend, PlaysPausesAndStopsOnItsChannels)
{
    std::string whyNot;
    auto backend = SdlMixerAudioBackend::Open(whyNot);
    if (!backend)
        GTEST_SKIP() << "no audio driver can be opened here";
    auto theme = AudioClip::FromFile("MenuTheme", std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content/Audio/MenuTheme.wav");
    auto gameplay = AudioClip::FromFile("GameplayMusic1", std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content/Audio/GameplayMusic1.wav");
    ASSERT_TRUE(theme->IsPlayable() && gameplay->IsPlayable());

    // Two pieces of music at once, one of them far above the channels opened at start.
    backend->Start(0, {theme.get(), "Music", true, 1.0f, 0.0f});
    backend->Start(40, {gameplay.get(), "Music", false, 0.5f, -0.5f});
    EXPECT_TRUE(backend->IsChannelPlaying(0));
    EXPECT_TRUE(backend->IsChannelPlaying(40));
    EXPECT_GE(backend->ChannelCount(), 41);

    backend->Pause(0);
    EXPECT_TRUE(backend->IsChannelPaused(0));
    backend->Resume(0);
    EXPECT_FALSE(backend->IsChannelPaused(0));
    backend->Stop(0, false);
    backend->Stop(40, false);
    EXPECT_FALSE(backend->IsChannelPlaying(0));
    EXPECT_FALSE(backend->IsChannelPlaying(40));

    // A clip made in code has nothing to hear: the channel stays silent.
    auto silent = AudioClip::Create("CodeMade", 1.0f);
    backend->Start(1, {silent.get(), "", false, 1.0f, 0.0f});
    EXPECT_FALSE(backend->IsChannelPlaying(1));
}
