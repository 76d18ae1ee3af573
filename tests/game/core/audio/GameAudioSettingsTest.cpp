/*
 * Checks what a default AudioClipContext holds, then loads the audio settings asset from the
 * content folder of the source tree. A reference that no longer resolves, such as a lost clip or
 * mixer group, therefore fails a test. The asset types are registered before the load, and the log
 * capture is opened between the two, so only messages from the load are counted.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/audio/GameAudioSettings.h"

using namespace durnhold;

TEST(AudioClipContext, ANewSettingIsAFullVolumeShortSoundWithoutFlags)
{
    const AudioClipContext context;
    EXPECT_EQ(context.ChannelType, ChannelType::Sounds);
    EXPECT_EQ(context.Clip, nullptr);
    EXPECT_EQ(context.ClipVolume, 1.0f);
    EXPECT_FLOAT_EQ(context.Duration, 0.1f);
    EXPECT_FALSE(context.IgnorePause || context.Looping || context.InfinityLoop);
}

TEST(GameAudioSettings, TheShippedSettingsReadWithoutErrorsAndReachTheirClipsAndGroups)
{
    engine::assets::AssetRegistry registry(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
    RegisterGameAssetTypes(registry);
    engine::ScopedCapture log;
    auto* settings = registry.Load<GameAudioSettings>("Settings/GameAudioSettings");
    ASSERT_NE(settings, nullptr);
    // On failure this prints the first captured line, whatever its severity, so the text shown
    // need not be the error itself.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u) << (log->Lines().empty() ? "" : log->Lines().front().text);
    ASSERT_NE(settings->MusicGroup(), nullptr);
    ASSERT_NE(settings->SoundGroup(), nullptr);
    EXPECT_EQ(settings->MusicGroup()->Name(), "Music");
    // The parameter names live in the settings and the parameters in the mixer asset, so renaming
    // one side alone fails here.
    EXPECT_TRUE(settings->AudioMixer->HasParameter(settings->MusicVolumeParam));
    EXPECT_TRUE(settings->AudioMixer->HasParameter(settings->SoundVolumeParam));
    ASSERT_NE(settings->MainThemeMusic.Clip, nullptr);
    EXPECT_EQ(settings->MainThemeMusic.Clip->Name(), "MenuTheme");
    EXPECT_EQ(settings->MainThemeMusic.ChannelType, ChannelType::Music);
    ASSERT_EQ(settings->GameplayMusic.size(), 2u);
    for (const auto& track : settings->GameplayMusic) {
        ASSERT_NE(track.Clip, nullptr);
        EXPECT_TRUE(track.Clip->IsPlayable());
        EXPECT_EQ(track.ChannelType, ChannelType::Music);
    }
    EXPECT_EQ(settings->TapButton.ChannelType, ChannelType::Sounds);
    EXPECT_FLOAT_EQ(settings->SquashDistanceSqr(), 100.0f);
}
