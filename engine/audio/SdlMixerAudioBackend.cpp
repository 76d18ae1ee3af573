/*
 * Plays each voice on the SDL2_mixer channel of the same number. Start grows the channel count
 * when a voice needs it, while the other calls ignore voices outside the current range. Sound
 * files are loaded at their first start and kept by path until the destructor, so repeated starts
 * share one chunk. Open acquires the audio subsystem and then the mixer, and the destructor
 * releases them in reverse.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine::audio {
namespace {
constexpr int DeviceFrequency = 44100; // Hz; our clips are resampled to it on load
constexpr int DeviceChunkSize = 1024;  // sample frames per callback: about 23 ms of latency
constexpr int StartChannels = 16;
} // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& whyNot)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(DeviceFrequency, AUDIO_S16SYS, 2, DeviceChunkSize) != 0) {
        // The reason is copied before the subsystem is shut down, which balances the init above.
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here on the destructor
    // closes the device.
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    // Keeps the count the mixer reports, which may differ from the one requested.
    backend->m_Channels = Mix_AllocateChannels(StartChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Logger::Info(std::string("Audio plays through SDL2_mixer on the \"") + (driver ? driver : "?") + "\" driver");
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend()
{
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : m_Chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    m_Chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const AudioClip& clip)
{
    if (clip.SoundFile().empty())
        return nullptr; // a clip made in code: nothing to hear
    const std::string file = clip.SoundFile().string();
    auto it = m_Chunks.find(file);
    if (it != m_Chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        Logger::Warning(file + ": the sound could not be loaded: " + Mix_GetError());
    // A failed load is stored as null too, so later starts stay silent without another attempt or
    // warning.
    m_Chunks.emplace(file, chunk);
    return chunk;
}

bool SdlMixerAudioBackend::EnsureChannel(int voice)
{
    if (voice < 0)
        return false;
    // Doubling keeps reallocations rare: with 16 channels, voice 16 asks for 32, while voice 40
    // asks for 41. If the mixer grants too few, the result is false and Start gives up.
    if (voice >= m_Channels)
        m_Channels = Mix_AllocateChannels(std::max(voice + 1, m_Channels * 2));
    return voice < m_Channels;
}

void SdlMixerAudioBackend::Start(int voice, const VoiceStart& start)
{
    if (!EnsureChannel(voice))
        return;
    // Halted before the chunk is looked up, so a clip with nothing to play still silences the
    // voice's previous sound.
    Mix_HaltChannel(voice);
    Mix_Chunk* chunk = start.clip ? ChunkFor(*start.clip) : nullptr;
    if (!chunk)
        return;
    // Set before playing, so the sound does not begin at the gain of the channel's last user.
    SetGain(voice, start.gain, start.pan);
    if (Mix_PlayChannel(voice, chunk, start.looping ? -1 : 0) < 0)
        Logger::Warning("\"" + start.clip->Name() + "\" could not be played: " + Mix_GetError());
}

void SdlMixerAudioBackend::SetGain(int voice, float gain, float pan)
{
    if (voice < 0 || voice >= m_Channels)
        return;
    // Gains above 1 are cut to full volume; 0.5 gives 64 of the mixer's 128.
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A pan of 0 gives 255 on both sides, 0.5 gives left 128 and right 255, and -1 gives left 255
    // and right 0.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Equal loudness in the middle; the far side fades out as the sound moves over.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(voice, left, right);
}

void SdlMixerAudioBackend::Pause(int voice)
{
    if (voice >= 0 && voice < m_Channels)
        Mix_Pause(voice);
}

void SdlMixerAudioBackend::Resume(int voice)
{
    if (voice >= 0 && voice < m_Channels)
        Mix_Resume(voice);
}

// The channel is halted whichever way the sound ended, as reachedEnd makes no difference here.
void SdlMixerAudioBackend::Stop(int voice, bool reachedEnd)
{
    if (voice >= 0 && voice < m_Channels)
        Mix_HaltChannel(voice);
}

// SDL2_mixer also counts a paused channel as playing, so ask IsChannelPaused to tell the two
// apart.
bool SdlMixerAudioBackend::IsChannelPlaying(int voice) const
{
    return voice >= 0 && voice < m_Channels && Mix_Playing(voice) != 0;
}

bool SdlMixerAudioBackend::IsChannelPaused(int voice) const
{
    return voice >= 0 && voice < m_Channels && Mix_Paused(voice) != 0;
}

} // namespace engine::audio
