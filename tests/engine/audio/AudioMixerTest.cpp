/*
 * Checks how mixer parameters in decibels become linear gains, how a group's gain takes in its
 * parent's, and how faulty group lists are handled. Parameters are set and read by name on the
 * mixer, while the gain is read from the group. One mixer comes from the shipped content; the
 * others are built from lists giving name, parent and parameter for each group.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

using engine::audio::AudioMixer;

TEST(AudioMixer, ShippedMixerScalesEachGroupByItsParameterAndItsParents)
{
    engine::assets::AssetRegistry registry(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
    registry.RegisterType<AudioMixer>();
    AudioMixer* mixer = registry.Load<AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr);
    auto* music = mixer->FindGroup("Music");
    auto* sounds = mixer->FindGroup("Sounds");
    ASSERT_TRUE(music && sounds && mixer->FindGroup("Master"));
    EXPECT_EQ(music->Parent(), mixer->FindGroup("Master"));
    EXPECT_FLOAT_EQ(music->Gain(), 1.0f);

    // Gain is 10^(dB/20), so -6.0206 dB is a factor of 0.5. Sounds has to stay at 1, as the change
    // belongs to its sibling alone.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
    EXPECT_NEAR(music->Gain(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sounds->Gain(), 1.0f);
    // Starts at a value that differs from the expected one, so a GetFloat that returns true
    // without writing is caught.
    float db = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_NEAR(db, -6.0206f, 1e-4f);
}

TEST(AudioMixer, ParametersStayWithinTheFloorAndTheCeiling)
{
    auto mixer = AudioMixer::Create({{"Master", "", "MasterVolume"}, {"Music", "Master", "MusicVolume"}});
    auto* music = mixer->FindGroup("Music");
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float set;
        float stored;
        float gain; // of Music, with the master at 0 dB
    } cases[] = {{0.0f, 0.0f, 1.0f}, {-80.0f, -80.0f, 0.0f}, {-inf, -80.0f, 0.0f}, {-200.0f, -80.0f, 0.0f},
                 {20.0f, 20.0f, 10.0f}, {inf, 20.0f, 10.0f}, {-79.0f, -79.0f, std::pow(10.0f, -79.0f / 20.0f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(mixer->SetFloat("MusicVolume", c.set));
        float db = 0.0f;
        ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
        EXPECT_FLOAT_EQ(db, c.stored);
        EXPECT_NEAR(music->Gain(), c.gain, 1e-6f);
    }
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", 0.0f));
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::nanf(""))) << "a value that is no number changes nothing";
    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    // A failed read must leave the caller's variable as it was, so a default placed there
    // beforehand survives an unknown name.
    float untouched = 3.0f;
    EXPECT_FALSE(mixer->GetFloat("Nope", untouched));
    EXPECT_EQ(untouched, 3.0f);
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    EXPECT_EQ(music->Gain(), 0.0f) << "a muted parent mutes its children";
}

TEST(AudioMixer, BadGroupListsAreReportedAndTheRestWorks)
{
    engine::ScopedCapture log;
    auto mixer = AudioMixer::Create({{"Master", "", ""}, {"Music", "Nowhere", "MusicVolume"}, {"Master", "", ""}, {"", "", ""}});
    // The first Master and Music remain. A group with an unknown parent is kept as a root, while a
    // repeated or empty name drops the entry. The indexes in the messages count positions in the
    // list as given, dropped entries included.
    EXPECT_EQ(mixer->GroupCount(), 2u);
    ASSERT_NE(mixer->FindGroup("Music"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Music")->Parent(), nullptr);
    EXPECT_TRUE(log->Contains("field 'Groups[1].Parent': no group \"Nowhere\""));
    EXPECT_TRUE(log->Contains("field 'Groups[2].Name': a second group named \"Master\""));
    EXPECT_TRUE(log->Contains("field 'Groups[3].Name': a group needs a name"));
}
