// A sound clip's WAV file as the clip reads its header: the chunk walk, the format chunk and the data size.
// A file that reads gives a clip of a finite, non-negative length with a rate and channels; one that does not
// gives a silent clip that plays nothing.
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using durnhold::fuzz::Require;
    const auto file = durnhold::fuzz::WriteScratchFile("Input.wav", data, size);
    const auto clip = engine::audio::AudioClip::FromFile("Input", file);
    Require(std::isfinite(clip->Length()) && clip->Length() >= 0.0f, "a finite length of at least 0 s");
    if (clip->SoundFile().empty())
        Require(clip->Length() == 0.0f && clip->Frequency() == 0 && clip->ChannelCount() == 0, "an unread file gives a silent clip");
    else
        Require(clip->Frequency() > 0 && clip->ChannelCount() > 0, "a read file gives a rate and channels");
    return 0;
}
