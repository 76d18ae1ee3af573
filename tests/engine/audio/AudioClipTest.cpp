/*
 * Loads clips from the shipped content, from WAV files written into a temporary folder, and from
 * code, and checks the length, format and error lines that result. The WAV files are built byte by
 * byte by the helpers below, so the size a header claims and the data that follows can be made to
 * differ. A failed load still yields a clip object, one with zero length that is not playable, so
 * callers get silence and a log line instead of a null pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

using engine::audio::AudioClip;

namespace {
// Built from the source directory fixed at compile time, so the tests find the content whatever
// directory they are run from.
std::filesystem::path ContentRoot() { return std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"; }

// Writes the lowest byte first, as WAV files need on any host: 22050 is 0x5622 and becomes 22 56
// 00 00. The braces build the string from a list of characters, so zero bytes are kept and do not
// end it.
std::string U32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string U16(std::uint16_t v) { return {char(v), char(v >> 8)}; }

// A mono 16-bit WAV header claiming dataBytes of samples, followed by actualBytes of zeros.
std::string Wav(std::uint32_t rate, std::uint32_t dataBytes, std::uint32_t actualBytes)
{
    // These sixteen bytes are PCM, one channel, the rate, the bytes per second, two bytes per
    // sample frame and 16 bits per sample. Their total must match the U32(16) chunk size written
    // below.
    std::string fmt = U16(1) + U16(1) + U32(rate) + U32(rate * 2) + U16(2) + U16(16);
    std::string out = "RIFF" + U32(4 + 8 + 16 + 8 + dataBytes) + "WAVE" + "fmt " + U32(16) + fmt;
    // The pad byte is made with a count because appending the literal "\0" would add nothing. A
    // reader that skips three bytes and forgets the padding lands one byte early and misses the
    // data chunk.
    out += "LIST" + U32(3) + "abc" + std::string(1, '\0'); // an odd-sized chunk before the data: padded
    out += "data" + U32(dataBytes) + std::string(actualBytes, '\0');
    return out;
}
} // namespace

TEST(AudioClip, ShippedClipsLoadWithTheirLengths)
{
    engine::assets::AssetRegistry registry(ContentRoot());
    registry.RegisterType<AudioClip>();
    engine::ScopedCapture log;
    const struct {
        const char* path;
        float seconds;
    } cases[] = {{"Audio/MenuTheme", 4.0f},      {"Audio/GameplayMusic1", 4.0f},  {"Audio/GameplayMusic2", 4.0f},
                 {"Audio/BattleTheme", 4.0f},    {"Audio/TapButton", 0.05f},     {"Audio/TapButtonInactive", 0.08f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        AudioClip* clip = registry.Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-3f);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_EQ(clip->ChannelCount(), 1);
        EXPECT_TRUE(clip->IsPlayable());
        // The clip is named after the last part of its asset path: "Audio/TapButton" gives
        // "TapButton".
        EXPECT_EQ(clip->Name(), std::filesystem::path(c.path).filename().string());
    }
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST(AudioClip, UnreadableSoundFilesAreReportedAndSilent)
{
    testsupport::TempDir folder;
    folder.Write("Garbage.wav", "this is not a wave file at all");
    // The cut at 36 keeps 12 bytes of RIFF header, 8 of chunk header and 16 of format, so the file
    // ends just before the LIST chunk.
    folder.Write("NoData.wav", Wav(22050, 0, 0).substr(0, 36)); // RIFF header and format, nothing after
    // At 22050 samples of two bytes, a second takes 44100 bytes. The length must come from the
    // 22050 bytes present, which makes 0.5 s.
    folder.Write("Truncated.wav", Wav(22050, 44100, 22050)); // says 1 s, holds 0.5 s
    const struct {
        const char* json;
        const char* fragment;
        float seconds;
    } cases[] = {
        {R"({"$type": "AudioClip", "File": "Missing.wav"})", "field 'File': cannot read \"Missing.wav\": no such file", 0.0f},
        {R"({"$type": "AudioClip", "File": "Garbage.wav"})", "not a RIFF WAVE file", 0.0f},
        {R"({"$type": "AudioClip", "File": "NoData.wav"})", "no data chunk", 0.0f},
        {R"({"$type": "AudioClip"})", "field 'File': expected the name of a WAV file", 0.0f},
        {R"({"$type": "AudioClip", "File": "Truncated.wav"})", nullptr, 0.5f},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string name = "Clip" + std::to_string(n++);
        folder.Write(name + ".json", c.json);
        engine::assets::AssetRegistry registry(folder.Path());
        registry.RegisterType<AudioClip>();
        // Made anew for each case, so that one case's errors cannot satisfy or spoil the checks of
        // the next.
        engine::ScopedCapture log;
        AudioClip* clip = registry.Load<AudioClip>(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-4f);
        EXPECT_EQ(clip->IsPlayable(), c.seconds > 0.0f);
        if (c.fragment) {
            EXPECT_TRUE(log->Contains(c.fragment)) << (log->Lines().empty() ? "" : log->Lines().front().text);
            EXPECT_TRUE(log->Contains(name + ".json")) << "the line names the asset file";
        } else {
            // A null fragment marks the file that is accepted: the truncated one loads with the
            // half it has and logs no error.
            EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        }
    }
}

TEST(AudioClip, ASampleRateNoIntHoldsIsRejectedInsteadOfReadAsANegativeFrequency)
{
    testsupport::TempDir folder;
    // The rate lies above the largest 32-bit int, 2147483647; converted without a check it would
    // come out as -1294967296.
    folder.Write("Huge.wav", Wav(3000000000u, 4, 4));
    engine::ScopedCapture log;
    const auto clip = AudioClip::FromFile("Huge", folder.Path() / "Huge.wav");
    EXPECT_EQ(clip->Frequency(), 0);
    EXPECT_FALSE(clip->IsPlayable());
    EXPECT_TRUE(log->Contains("a sample rate of 3000000000 per second")) << (log->Lines().empty() ? "" : log->Lines().front().text);
}

TEST(AudioClip, ClipsMadeInCodeCarryNameAndLength)
{
    auto clip = AudioClip::Create("Beep", 1.5f);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_TRUE(clip->SoundFile().empty());
    EXPECT_FALSE(AudioClip::Create("Nothing", -1.0f)->IsPlayable());
}
