/*
 * Keeps one record per started sound, in start order, and logs each start and stop. Start closes
 * any record still active on its voice before adding a new one, so a voice has at most one active
 * record, and Find leads the other calls to it. Finished records stay for the queries until Trim
 * drops them. Pointers handed out point into the list itself, so a later Start or Clear can
 * invalidate them.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine::audio {
namespace {
void AppendSeconds(std::string& line, double s)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    line += text;
}
void AppendInt(std::string& line, int value)
{
    // The longest int, -2147483648, takes 11 characters and the terminator, so it fits.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    line += text;
}
constexpr std::size_t ReservedLine = 256;
} // namespace

RecordingAudioBackend::RecordingAudioBackend()
{
    // Start adds a record before it trims, so the list can reach 4097 for a moment; the spare room
    // keeps that from reallocating.
    m_Sounds.reserve(MaxRecords + 64);
    m_Line.reserve(ReservedLine);
}

RecordedSound* RecordingAudioBackend::Find(int voice)
{
    // Finished records keep their voice number, so a match must also be active.
    for (auto it = m_Sounds.rbegin(); it != m_Sounds.rend(); ++it)
        if (it->active && it->voice == voice)
            return &*it;
    return nullptr;
}

const RecordedSound* RecordingAudioBackend::OnVoice(int voice) const
{
    // Find changes nothing; the cast only lets both versions share one search.
    return const_cast<RecordingAudioBackend*>(this)->Find(voice);
}

void RecordingAudioBackend::Start(int voice, const VoiceStart& start)
{
    if (Find(voice))
        Stop(voice, false);
    RecordedSound sound;
    sound.clip = start.clip ? start.clip->Name() : std::string();
    sound.group = std::string(start.group);
    sound.voice = voice;
    sound.looping = start.looping;
    sound.startedAt = Time::RealTime();
    sound.gain = start.gain;
    sound.pan = start.pan;
    // Assigning reuses the buffer's storage from earlier lines.
    m_Line.assign("Audio (recorded): \"");
    m_Line += sound.clip;
    m_Line += "\" starts on voice ";
    AppendInt(m_Line, voice);
    if (!sound.group.empty()) {
        m_Line += " in ";
        m_Line += sound.group;
    }
    if (sound.looping)
        m_Line += ", looping";
    Logger::Info(m_Line);
    // Moved only after the log line has read the clip and group names from it.
    m_Sounds.push_back(std::move(sound));
    Trim();
}

void RecordingAudioBackend::SetGain(int voice, float gain, float pan)
{
    if (RecordedSound* sound = Find(voice)) {
        sound->gain = gain;
        sound->pan = pan;
    }
}

void RecordingAudioBackend::Pause(int voice)
{
    if (RecordedSound* sound = Find(voice))
        sound->paused = true;
}

void RecordingAudioBackend::Resume(int voice)
{
    if (RecordedSound* sound = Find(voice))
        sound->paused = false;
}

void RecordingAudioBackend::Stop(int voice, bool reachedEnd)
{
    RecordedSound* sound = Find(voice);
    if (!sound)
        return;
    // From here Find no longer sees the record, which frees the voice for a new one.
    sound->active = false;
    sound->paused = false;
    sound->reachedEnd = reachedEnd;
    m_Line.assign("Audio (recorded): \"");
    m_Line += sound->clip;
    m_Line += reachedEnd ? "\" ended on voice " : "\" stopped on voice ";
    AppendInt(m_Line, voice);
    m_Line += " after ";
    AppendSeconds(m_Line, sound->heard);
    m_Line += " s";
    Logger::Info(m_Line);
}

void RecordingAudioBackend::Advance(double seconds)
{
    // A looping sound keeps adding up, so its total can exceed the clip's length.
    for (auto& sound : m_Sounds)
        if (sound.active && !sound.paused)
            sound.heard += seconds;
}

std::vector<const RecordedSound*> RecordingAudioBackend::ActiveOf(std::string_view clip) const
{
    std::vector<const RecordedSound*> out;
    for (auto& sound : m_Sounds)
        if (sound.active && sound.clip == clip)
            out.push_back(&sound);
    return out;
}

// The newest record of the clip, whether still active or finished; null when none is kept.
const RecordedSound* RecordingAudioBackend::LastOf(std::string_view clip) const
{
    for (auto it = m_Sounds.rbegin(); it != m_Sounds.rend(); ++it)
        if (it->clip == clip)
            return &*it;
    return nullptr;
}

// Counts the records still kept, so starts whose records were trimmed or cleared are not included.
size_t RecordingAudioBackend::CountStarted(std::string_view clip) const
{
    size_t count = 0;
    for (auto& sound : m_Sounds)
        count += sound.clip == clip ? 1 : 0;
    return count;
}

size_t RecordingAudioBackend::ActiveCount() const
{
    size_t count = 0;
    for (auto& sound : m_Sounds)
        count += sound.active ? 1 : 0;
    return count;
}

// Stops as soon as the list is down to MaxRecords. It stays above that only when every record left
// is active, since the walk passes over those.
void RecordingAudioBackend::Trim()
{
    // Drop the oldest finished records; sounds still on a voice are kept whatever their age.
    for (auto it = m_Sounds.begin(); m_Sounds.size() > MaxRecords && it != m_Sounds.end();)
        it = it->active ? std::next(it) : m_Sounds.erase(it);
}

} // namespace engine::audio
