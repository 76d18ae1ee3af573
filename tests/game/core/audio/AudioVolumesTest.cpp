/*
 * Checks how channel volumes travel between linear values, decibels, the mixer and the preference
 * store. The tests change a volume or plant stored text, let the manager save or load, and compare
 * its decibel table with the mixer's parameters. Silence is a finite floor of -80 dB that reads
 * back as exactly zero, and damaged text falls back to full volume only for the channels it fails
 * to describe.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "tests/game/core/audio/AudioTestSupport.h"

using durnhold::AdvancedAudioManager;
using durnhold::ChannelType;

namespace {
class AudioVolumes : public ::testing::Test, public audiotest::AudioFixture {};
} // namespace

TEST_F(AudioVolumes, NothingStoredReadsFullVolumeAndAChangeIsSavedOnlyWhenAsked)
{
    MakeManager();
    EXPECT_FLOAT_EQ(AdvancedAudioManager::GetVolume(ChannelType::Music, false), 1.0f);
    EXPECT_FLOAT_EQ(AdvancedAudioManager::GetVolume(ChannelType::Sounds, false), 1.0f);

    AdvancedAudioManager::ChangeVolume(ChannelType::Music, 0.5f);
    // Halving the linear volume gives 20*log10(0.5) = -6.0206 dB. The manager's table and the
    // mixer must agree on it, while the sound channel stays at 0 dB.
    EXPECT_NEAR(AdvancedAudioManager::Instance().Decibels()->at(ChannelType::Music), -6.0206f, 1e-3f);
    EXPECT_NEAR(MixerDecibels("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(MixerDecibels("SoundVolume"), 0.0f);
    EXPECT_NEAR(AdvancedAudioManager::GetVolume(ChannelType::Music, false), 0.5f, 1e-5f);
    // With true as the second argument the decibels are scaled by 0.6 before conversion: -6.0206
    // becomes about -3.61 dB, which is a volume of about 0.66 instead of 0.5.
    EXPECT_NEAR(AdvancedAudioManager::GetVolume(ChannelType::Music, true), std::pow(10.0f, -6.0206f * 0.6f / 20.0f), 1e-4f);
    EXPECT_FALSE(Prefs().HasKey(AdvancedAudioManager::PreferenceKey));
    EXPECT_EQ(Prefs().saves, 0);

    AdvancedAudioManager::SaveVolumes();
    EXPECT_EQ(Prefs().saves, 1);
    const std::string stored = Prefs().GetString(AdvancedAudioManager::PreferenceKey, "");
    // Position 1 is right after the opening brace, which makes this a check on the order of the
    // fields.
    EXPECT_EQ(stored.find("\"Sounds\""), 1u) << stored; // Sounds first, then Music
    EXPECT_NE(stored.find("\"Music\":-6.02"), std::string::npos) << stored;
}

TEST_F(AudioVolumes, AMutedChannelIsStoredAsTheFloorAndStaysMutedAfterARestart)
{
    MakeManager();
    AdvancedAudioManager::ChangeVolume(ChannelType::Sounds, 0.0f);
    EXPECT_FLOAT_EQ(AdvancedAudioManager::Instance().Decibels()->at(ChannelType::Sounds), AdvancedAudioManager::SilenceDecibels);
    // The comparison is exact on purpose: converting -80 dB by formula would give 0.0001, so the
    // floor has to be treated as true zero for a muted channel to be silent.
    EXPECT_EQ(AdvancedAudioManager::GetVolume(ChannelType::Sounds, false), 0.0f);
    EXPECT_EQ(Mixer().FindGroup("Sounds")->Gain(), 0.0f);
    DestroyManager(); // saves on the way out

    const std::string stored = Prefs().GetString(AdvancedAudioManager::PreferenceKey, "");
    EXPECT_EQ(stored, R"({"Sounds":-80.0,"Music":0.0})");
    Mixer().SetFloat("SoundVolume", 0.0f); // a new process starts with a fresh mixer
    // The preference store was not replaced, so the second manager finds what the first one saved,
    // as it would after a restart.
    MakeManager();
    Frames(1); // volumes load when the manager starts
    EXPECT_EQ(AdvancedAudioManager::GetVolume(ChannelType::Sounds, false), 0.0f);
    EXPECT_FLOAT_EQ(MixerDecibels("SoundVolume"), -80.0f);
    EXPECT_EQ(Mixer().FindGroup("Sounds")->Gain(), 0.0f);
}

TEST_F(AudioVolumes, DamagedStoredTablesGiveTheDefaultsWhereTheyFail)
{
    // Fields are judged one by one: "loud" costs only the sound channel its value, and Music still
    // loads as -6. Numbers out of range are clamped without a warning, -1e30 to -80 dB and 1e30 to
    // 20 dB. An empty object is accepted silently, whereas a table with just one of the two
    // channels is reported.
    const struct {
        const char* stored;
        float sounds, music; // dB after loading
        const char* warning; // null: no warning expected
    } cases[] = {
        {R"({"Sounds":-3,"Music":-12})", -3.0f, -12.0f, nullptr},
        {R"({})", 0.0f, 0.0f, nullptr},
        {R"({"Music":-12})", 0.0f, -12.0f, "preference \"AdvancedAudioManager\": field 'Sounds': missing; full volume is used"},
        {R"({"Sounds":"loud","Music":-6})", 0.0f, -6.0f, "field 'Sounds': expected a number of decibels"},
        {R"({"Sounds":-3,"Music":-6,"Voice":-1})", -3.0f, -6.0f, "field 'Voice': not a channel type"},
        {R"({"Sounds":-1e30,"Music":1e30})", -80.0f, 20.0f, nullptr},
        {R"(-Infinity)", 0.0f, 0.0f, "not a JSON object of volumes"},
        {R"([1, 2)", 0.0f, 0.0f, "not a JSON object of volumes"},
        {R"()", 0.0f, 0.0f, "not a JSON object of volumes"},
    };
    // One manager serves all the rows, so each load must replace what the row before left. After
    // the clamped row has set -80 and 20, for example, the unreadable text that follows has to
    // bring both channels back to 0.
    auto& manager = MakeManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs().strings[AdvancedAudioManager::PreferenceKey] = c.stored;
        // A new capture for each row keeps a warning from an earlier row out of this row's count.
        engine::ScopedCapture log;
        manager.LoadVolumes();
        EXPECT_FLOAT_EQ(manager.Decibels()->at(ChannelType::Sounds), c.sounds);
        EXPECT_FLOAT_EQ(manager.Decibels()->at(ChannelType::Music), c.music);
        EXPECT_FLOAT_EQ(MixerDecibels("SoundVolume"), c.sounds);
        EXPECT_FLOAT_EQ(MixerDecibels("MusicVolume"), c.music);
        if (c.warning)
            EXPECT_TRUE(log->Contains(c.warning)) << (log->Lines().empty() ? std::string("no line") : log->Lines().front().text);
        else
            EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 0u);
    }
}

// Zero, negative and NaN volumes all have to land on the floor, since a plain logarithm would give
// minus infinity or NaN for them.
TEST_F(AudioVolumes, DecibelConversionsHaveAFloorNotMinusInfinity)
{
    const struct {
        float volume, decibels, back;
    } cases[] = {{1.0f, 0.0f, 1.0f}, {0.5f, -6.0206f, 0.5f}, {0.1f, -20.0f, 0.1f}, {0.0f, -80.0f, 0.0f}, {-1.0f, -80.0f, 0.0f}, {std::nanf(""), -80.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        const float db = AdvancedAudioManager::VolumeToDecibel(c.volume);
        EXPECT_TRUE(std::isfinite(db));
        EXPECT_NEAR(db, c.decibels, 1e-3f);
        // The tolerance is tighter than the 0.0001 that -80 dB would give by formula, so this also
        // proves that the floor converts back to zero.
        EXPECT_NEAR(AdvancedAudioManager::DecibelToVolume(db), c.back, 1e-5f);
    }
}
