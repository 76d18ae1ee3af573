/*
 * Works out a clip's length, sample rate and channel count from the header of its WAV file,
 * without loading the samples. ReadFields and FromFile both go through ReadHeader, which hands
 * back an empty text on success and otherwise the reason, so each caller reports it in its own
 * way. Create touches no file and takes the length as given.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"

namespace engine::audio {
namespace {
// WAV numbers are little-endian, so the bytes are joined by shifts whatever the machine's own
// order. The top byte is widened first, because a plain int of 128 or more shifted by 24 would
// reach the sign bit.
std::uint32_t ReadU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t ReadU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Longer clips than this are not sounds this game ships; the cap also keeps a damaged size field harmless.
constexpr std::uint64_t MaxWavBytes = 256ull * 1024 * 1024;
// The highest rate sound hardware plays; a larger one is a damaged header (and above 2^31 no int holds it).
constexpr std::uint32_t MaxSampleRate = 768000;
} // namespace

void AudioClip::ReadFields(assets::FieldReader& reader)
{
    Describe(reader);
    m_Name = AssetName();
    if (File.empty()) {
        reader.Error("File", "expected the name of a WAV file beside the asset, got nothing");
        return;
    }
    const std::filesystem::path wav = std::filesystem::path(reader.File()).parent_path() / File;
    if (std::string why = ReadHeader(wav); !why.empty())
        reader.Error("File", "cannot read \"" + File + "\": " + why);
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds)
{
    auto clip = std::make_unique<AudioClip>();
    clip->m_Name = std::move(name);
    // A length that is not a number fails this comparison as well and becomes 0.
    clip->m_Length = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromFile(std::string name, const std::filesystem::path& wavFile)
{
    auto clip = std::make_unique<AudioClip>();
    clip->m_Name = std::move(name);
    if (std::string why = clip->ReadHeader(wavFile); !why.empty())
        Logger::Error(wavFile.string() + ": cannot read the sound: " + why);
    return clip;
}

std::string AudioClip::ReadHeader(const std::filesystem::path& wavFile)
{
    // Cleared before anything can fail, so an early return leaves no values from a previous read.
    m_Length = 0.0f;
    m_Frequency = 0;
    m_Channels = 0;
    m_SoundFile.clear();
    std::ifstream in(wavFile, std::ios::binary);
    if (!in)
        return "no such file";
    std::error_code ec;
    const std::uint64_t fileSize = std::filesystem::file_size(wavFile, ec);
    if (ec || fileSize > MaxWavBytes)
        return "file too large or unreadable";

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF"
        || std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE")
        return "not a RIFF WAVE file";

    std::uint16_t format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::uint64_t position = riff.size();
    // Each step reads an 8-byte chunk head, a four-letter id and a size, starting at byte 12
    // behind the RIFF head. Fewer than 8 bytes left ends the walk.
    while (position + 8 <= fileSize) {
        std::array<unsigned char, 8> header{};
        in.seekg(static_cast<std::streamoff>(position));
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
            break;
        const std::string_view id(reinterpret_cast<char*>(header.data()), 4);
        const std::uint64_t size = ReadU32(header.data() + 4);
        const std::uint64_t body = position + 8;
        // Only a data chunk may claim more than the file holds, since its length is cut to what is
        // there. The 64-bit sums cannot wrap on a 32-bit size.
        if (body + size > fileSize && id != "data")
            return "chunk \"" + std::string(id) + "\" runs past the end of the file";
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            // The stream already stands at the body. Only the first 16 bytes are needed; a longer
            // format chunk is skipped by its size below.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return "format chunk too short";
            format = ReadU16(fmt.data());
            channels = ReadU16(fmt.data() + 2);
            rate = ReadU32(fmt.data() + 4);
            blockAlign = ReadU16(fmt.data() + 12);
            bitsPerSample = ReadU16(fmt.data() + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return "data before the format chunk";
            // PCM (1) and IEEE float (3); the extensible form (0xFFFE) carries one of them.
            if (format != 1 && format != 3 && format != 0xFFFE)
                return "not PCM samples (format " + std::to_string(format) + ")";
            if (channels == 0 || rate == 0 || blockAlign == 0 || bitsPerSample == 0)
                return "format chunk with zero channels, rate or sample size";
            if (rate > MaxSampleRate)
                return "a sample rate of " + std::to_string(rate) + " per second, above the " + std::to_string(MaxSampleRate) + " of any sound";
            // A writer that died before fixing the size leaves it too large: count what is there.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - body);
            m_Frequency = static_cast<int>(rate);
            m_Channels = channels;
            // Whole sample frames over the rate: 176400 bytes at 4 bytes a frame are 44100 frames,
            // which at 44100 per second last 1 s. The integer division drops a partial frame at
            // the end.
            m_Length = static_cast<float>(static_cast<double>(bytes / blockAlign) / rate);
            m_SoundFile = wavFile;
            return {};
        }
        // A chunk at 12 with a 5-byte body starting at 20 puts the next head at 26, not 25.
        position = body + size + (size & 1); // chunks are padded to even sizes
    }
    return "no data chunk";
}

} // namespace engine::audio
