/*
 * Carries each static call to the one manager instance and turns a sound setting into a playing
 * channel. Play either makes a detached channel under a live object or asks GetFreeChannel for a
 * pooled one, then hands the clip to that channel. Volumes live in one decibel table that is read
 * from the preferences on first need, pushed to the mixer on change and written back by
 * SaveVolumes or at destruction. Pause states are static, so channels made later start in the
 * state of their type. Each scene load clears the pauses, stops the sounds and picks the music.
 */
#include "game/core/audio/AdvancedAudioManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioChannel.h"
#include "game/core/audio/FadeMixerGroup.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/core/audio/IStartRunActivity.h"
#include "game/core/log/Log.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {
namespace {
// ManageMusicTheme compares these with the loaded scene's BuildIndex, so they must follow the
// scene order of the build. A scene with another index leaves the music as it is.
constexpr int MenuSceneIndex = 1;
constexpr int GameSceneIndex = 3;

// Joins name and id with an underscore: "AudioChannel" and 3 give "AudioChannel_3".
std::string ChannelName(std::string_view name, int id) { return std::string(name) + "_" + std::to_string(id); }

// Volumes in the stored table are read with care: it is a file the player's machine keeps, not designer data.
std::map<ChannelType, float> ParseVolumes(const std::string& text)
{
    // An empty result means that nothing usable was stored, and LoadVolumes then puts every type
    // at 0 dB. A result with entries holds all types, because the gaps are filled before it is
    // returned.
    std::map<ChannelType, float> table;
    const std::string where = std::string("preference \"") + AdvancedAudioManager::PreferenceKey + "\"";
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions*/ false);
    if (json.is_discarded() || !json.is_object()) {
        Log::w(where + ": not a JSON object of volumes; the default volumes are used");
        return table;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& names = engine::assets::EnumNames<ChannelType>::Names;
        // The position of the name in the list becomes the enum value below, so the names must
        // stand in the order of the enum, counted from 0.
        auto name = std::find(names.begin(), names.end(), it.key());
        if (name == names.end()) {
            Log::w(where + ": field '" + it.key() + "': not a channel type; left out");
            continue;
        }
        const auto type = static_cast<ChannelType>(name - names.begin());
        // The type is kept at 0 dB here instead of being skipped, so the loop for missing types
        // does not warn about it a second time.
        if (!it.value().is_number() || !std::isfinite(it.value().get<double>())) {
            Log::w(where + ": field '" + it.key() + "': expected a number of decibels; full volume is used");
            table[type] = 0.0f;
            continue;
        }
        table[type] = std::clamp(it.value().get<float>(), engine::audio::AudioMixer::MinDecibels, engine::audio::AudioMixer::MaxDecibels);
    }
    // Runs only if at least one type was recognised. A table with one type at -6 and no entry for
    // the other gives -6 and 0; an object with only unknown keys stays empty and is left to
    // LoadVolumes.
    if (!table.empty())
        for (ChannelType type : AllChannelTypes)
            if (!table.count(type)) {
                Log::w(where + ": field '" + std::string(ChannelTypeName(type)) + "': missing; full volume is used");
                table[type] = 0.0f;
            }
    return table;
}
} // namespace

void AdvancedAudioManager::Inject(GameAudioSettings& audioSettings, engine::SceneManager& scenes)
{
    // Both are kept as plain pointers and not owned. They must outlive the manager, since
    // OnDestroyed still uses the scene manager to unsubscribe.
    m_AudioSettings = &audioSettings;
    m_Scenes = &scenes;
}

bool AdvancedAudioManager::HoldsSettingsFor(const char* what) const
{
    if (m_AudioSettings)
        return true;
    Log::w(std::string("AdvancedAudioManager: no GameAudioSettings were given; ") + what + " stays silent");
    return false;
}

// The flag is tested before Instance() is called, so a late static call ends here without asking
// for an instance. A non-null result also promises settings, which is why callers read
// m_AudioSettings without a test of their own.
AdvancedAudioManager* AdvancedAudioManager::Usable()
{
    if (s_IsDestroyed)
        return nullptr;
    AdvancedAudioManager& manager = Instance();
    return manager.m_AudioSettings ? &manager : nullptr;
}

// --- Creation and end ---

void AdvancedAudioManager::OnSingletonCreated()
{
    // Set before the settings check, so that a manager without settings still marks itself
    // destroyed at its end. An object that never ran this step leaves the shared flag alone.
    m_IsInstance = true;
    s_IsDestroyed = false;
    if (!HoldsSettingsFor("every sound"))
        return;
    ReportSettingsProblems();
    CheckAndCreateListener();
    // The music channel comes first and takes id 0. The loop then continues from the pool's size,
    // so DefaultEmptyChannelsCount includes it: 5 gives one music channel and sounds 1 to 4, while
    // 1 or 0 gives the music channel alone.
    m_AudioChannelsPool.emplace_back(CreateNewChannel(ChannelType::Music, static_cast<int>(m_AudioChannelsPool.size()), DefaultAudioChannelName));
    for (int id = static_cast<int>(m_AudioChannelsPool.size()); id < m_AudioSettings->DefaultEmptyChannelsCount; ++id)
        m_AudioChannelsPool.emplace_back(CreateNewChannel(ChannelType::Sounds, id, DefaultAudioChannelName));
    if (m_Scenes) {
        m_Scenes->OnSceneLoaded.Add(this, &AdvancedAudioManager::ManageMusicTheme);
        m_Subscribed = true;
    }
}

void AdvancedAudioManager::ReportSettingsProblems() const
{
    const GameAudioSettings& s = *m_AudioSettings;
    const std::string file = "GameAudioSettings \"" + s.AssetPath() + "\": field '";
    // The parameter checks below go through the mixer, so without one this is the only problem
    // reported. Nothing here stops playback.
    if (!s.AudioMixer) {
        Log::w(file + "AudioMixer': no mixer; volumes cannot be changed");
        return;
    }
    if (!s.MusicGroup())
        Log::w(file + "MusicMixerGroup': no group \"" + s.MusicMixerGroup + "\" in the mixer");
    if (!s.SoundGroup())
        Log::w(file + "SoundMixerGroup': no group \"" + s.SoundMixerGroup + "\" in the mixer");
    if (!s.AudioMixer->HasParameter(s.MusicVolumeParam))
        Log::w(file + "MusicVolumeParam': no parameter \"" + s.MusicVolumeParam + "\" in the mixer");
    if (!s.AudioMixer->HasParameter(s.SoundVolumeParam))
        Log::w(file + "SoundVolumeParam': no parameter \"" + s.SoundVolumeParam + "\" in the mixer");
}

void AdvancedAudioManager::OnStarted()
{
    // The table may already be there, because ChangeVolume and GetVolume load it on demand.
    // Loading again would throw away a change not yet saved.
    if (m_IsInstance && m_AudioSettings && !m_Decibels)
        LoadVolumes();
}

void AdvancedAudioManager::OnDestroyed()
{
    if (m_Decibels)
        SaveVolumesInternal();
    // Only a subscription made in OnSingletonCreated is taken back; a manager that returned early
    // there never had one.
    if (m_Subscribed && m_Scenes)
        m_Scenes->OnSceneLoaded.Remove(this, &AdvancedAudioManager::ManageMusicTheme);
    m_Subscribed = false;
    // Detached channels outlive the manager on their owners; their handlers find it gone (see Play).
    m_AudioChannelsDetachedPool.clear();
    if (m_IsInstance)
        s_IsDestroyed = true;
}

// --- Channels ---

AudioChannel* AdvancedAudioManager::CreateNewChannel(ChannelType channelType, int id, std::string_view name, engine::SceneObject* parent)
{
    // Without a parent the channel hangs under the manager's own object and is kept as long as
    // that is. With one, it is made in the parent's scene.
    engine::SceneObject& under = parent ? *parent : Owner();
    engine::SceneObject* object = nullptr;
    if (m_AudioSettings && m_AudioSettings->AudioChannel) {
        object = &engine::templates::Instantiate(*m_AudioSettings->AudioChannel, under.OwnerScene(), &under);
    } else {
        // The flag keeps this to one warning per manager, however many channels are made.
        if (!m_WarnedTemplate)
            Log::w("GameAudioSettings: field 'AudioChannel': no channel template; plain channels are made");
        m_WarnedTemplate = true;
        object = &under.OwnerScene().CreateObject({}, &under);
    }
    object->SetName(ChannelName(name, id));
    // A template may come without the component and a plain object has none, so it is added where
    // it is missing.
    auto* channel = object->GetComponent<AudioChannel>();
    if (!channel)
        channel = &object->AddComponent<AudioChannel>();
    channel->Init(channelType, m_AudioSettings, m_Scenes);
    // The state comes from the static table, so a channel made while its type is paused starts
    // paused, just like those ChannelPause reached directly.
    channel->SetPause(CurrentPauseState(channelType));
    return channel;
}

void AdvancedAudioManager::CheckAndCreateListener()
{
    // UpdateListener hangs the listener under another object, so it can be destroyed along with
    // that object. A reference that still resolves but is marked destroyed counts as gone, and a
    // new listener is made.
    if (engine::audio::AudioListener* listener = m_Listener.Get(); listener && !listener->IsDestroyed())
        return;
    engine::SceneObject& object = OwnerScene().CreateObject("Listener", &Owner());
    m_Listener = &object.AddComponent<engine::audio::AudioListener>();
}

AudioChannel* AdvancedAudioManager::GetFreeChannel(const AudioClipContext& clipContext, const AudioContext& audioContext, bool forceCancellation)
{
    const double now = engine::Time::TimeSinceLevelLoad();
    // The first pass looks for a recent start of the same clip, so that quick repeats restart one
    // voice instead of piling up. It looks at neither the channel type nor whether the channel is
    // free.
    for (auto& ref : m_AudioChannelsPool) {
        AudioChannel* channel = ref.Get();
        if (!channel || channel->Clip() != clipContext.Clip)
            continue;
        if (now - channel->ClipStartPlayTime() >= m_AudioSettings->TimeRangeToRestartAudioChannel)
            continue;
        if (audioContext.Is3D) {
            // The distance is compared squared, which saves a root. With a SquashDistanceSqr of
            // 100, an offset of (6, 9) gives 117 and the repeat is dropped, while (6, 8) gives
            // exactly 100 and restarts the channel. Without a listener the distance is taken from
            // the origin.
            const engine::audio::AudioListener* listener = m_Listener.Get();
            const engine::Vec2 at = listener ? listener->Owner().Position() : engine::Vec2{};
            if ((audioContext.Position - at).SqrLength() > m_AudioSettings->SquashDistanceSqr())
                return nullptr; // a burst far away: one voice of it is enough
        }
        Log::iDebug([&] { return "Reset playing " + clipContext.Clip->Name() + " in " + channel->Owner().Name(); });
        return channel;
    }

    AudioChannel* found = nullptr;
    for (auto& ref : m_AudioChannelsPool)
        if (AudioChannel* channel = ref.Get(); channel && channel->ChannelType() == clipContext.ChannelType && channel->IsFree()) {
            found = channel;
            break;
        }
    // Takes over the busy channel of this type that is closest to its end. A 10 s clip at 7 s has
    // 3 s left and is chosen over a 4 s clip at 0.5 s, which has 3.5 s. On a tie the earlier
    // channel in the pool wins.
    if (!found && forceCancellation) {
        float leastLeft = 0.0f;
        for (auto& ref : m_AudioChannelsPool) {
            AudioChannel* channel = ref.Get();
            if (!channel || channel->ChannelType() != clipContext.ChannelType)
                continue;
            const engine::audio::AudioClip* clip = channel->Clip();
            const float left = (clip ? clip->Length() : 0.0f) - (channel->Source() ? channel->Source()->Time() : 0.0f);
            if (!found || left < leastLeft) {
                found = channel;
                leastLeft = left;
            }
        }
    }
    // Reached when no channel of the type is free and force was off, or when the pool has none of
    // the type at all. The pool's size serves as the id, and since entries are never erased, ids
    // do not repeat.
    if (!found) {
        found = CreateNewChannel(clipContext.ChannelType, static_cast<int>(m_AudioChannelsPool.size()), DefaultAudioChannelName);
        m_AudioChannelsPool.emplace_back(found);
    }
    Log::iDebug([&] { return "Play " + clipContext.Clip->Name() + " in " + found->Owner().Name(); });
    return found;
}

// Stops sounds only, so music carries on. Pooled channels keep their place and can be used again.
void AdvancedAudioManager::ClearSoundChannels()
{
    for (auto& ref : m_AudioChannelsPool)
        if (AudioChannel* channel = ref.Get(); channel && channel->ChannelType() == ChannelType::Sounds)
            channel->Stop();
    for (auto& detached : m_AudioChannelsDetachedPool)
        if (AudioChannel* channel = detached.channel.Get(); channel && channel->ChannelType() == ChannelType::Sounds)
            channel->Stop();
    // The objects stay on their owners and go with them.
    m_AudioChannelsDetachedPool.clear();
}

void AdvancedAudioManager::RemoveFromDetached(AudioChannel& channel)
{
    // The channel may be absent from the list, for example after ClearSoundChannels emptied it
    // while the handler stayed connected. Its object is destroyed in either case.
    auto it = std::find_if(m_AudioChannelsDetachedPool.begin(), m_AudioChannelsDetachedPool.end(),
                           [&](const DetachedChannel& d) { return d.channel.Get() == &channel; });
    if (it != m_AudioChannelsDetachedPool.end()) {
        channel.OnChannelRecovered.Remove(it->recovered);
        m_AudioChannelsDetachedPool.erase(it);
    }
    channel.OwnerScene().Destroy(channel.Owner());
}

std::vector<AudioChannel*> AdvancedAudioManager::AudioChannelsDetachedPool() const
{
    // Entries whose channel went away with its owner are skipped here but remain in the list.
    std::vector<AudioChannel*> out;
    for (auto& detached : m_AudioChannelsDetachedPool)
        if (AudioChannel* channel = detached.channel.Get())
            out.push_back(channel);
    return out;
}

// --- Playing ---

AudioChannel* AdvancedAudioManager::Play(const AudioClipContext& audioClipContext, const AudioContext& audioContext, bool forceCancellation,
                                         std::stop_token cancellation)
{
    AdvancedAudioManager* manager = Usable();
    if (!manager)
        return nullptr;
    if (!audioClipContext.Clip) {
        Log::w("AdvancedAudioManager: a sound setting without a clip was asked to play; nothing plays");
        return nullptr;
    }
    if (!audioClipContext.Clip->IsPlayable()) {
        Log::w("AdvancedAudioManager: \"" + audioClipContext.Clip->Name() + "\" has no sound to play; nothing plays");
        return nullptr;
    }
    AudioChannel* channel = nullptr;
    // A transform that is missing or already destroyed falls through to the pool, so the sound
    // still plays, only without following anything.
    if (engine::SceneObject* transform = audioContext.Transform.Get(); transform && !transform->IsDestroyed()) {
        // Made straight under its owner, so it belongs to the owner's scene and goes with it.
        channel = manager->CreateNewChannel(audioClipContext.ChannelType, static_cast<int>(manager->m_AudioChannelsDetachedPool.size()),
                                            DetachedAudioChannelName, transform);
        DetachedChannel detached;
        detached.channel = channel;
        // The handler holds a reference and not a plain pointer because the channel can outlive
        // the manager. It then destroys the channel's object itself, as no list is left to clean.
        // It is connected before the channel starts, so a recovery during Play is not missed.
        engine::Ref<AdvancedAudioManager> self(manager);
        detached.recovered = channel->OnChannelRecovered.Add([self](AudioChannel& recovered) {
            if (AdvancedAudioManager* live = self.Get())
                live->RemoveFromDetached(recovered);
            else
                recovered.OwnerScene().Destroy(recovered.Owner());
        });
        manager->m_AudioChannelsDetachedPool.push_back(detached);
    } else {
        channel = manager->GetFreeChannel(audioClipContext, audioContext, forceCancellation);
    }
    // Null only when GetFreeChannel dropped a distant repeat; the caller then gets null as well.
    if (channel)
        channel->Play(audioClipContext, audioContext, std::move(cancellation));
    return channel;
}

void AdvancedAudioManager::PlayRandom(const std::vector<AudioClipContext>& audioClipContexts, const AudioContext& audioContext,
                                      bool forceCancellation, std::stop_token cancellation)
{
    // Has to leave before the pick, since an empty list has no valid index. The warning is given
    // only while a manager is usable, which keeps calls after its destruction quiet.
    if (audioClipContexts.empty()) {
        if (Usable())
            Log::w("AdvancedAudioManager: PlayRandom was given no sound settings to pick from; nothing plays");
        return;
    }
    const int index = engine::Random::Global().Range(0, static_cast<int>(audioClipContexts.size()));
    Play(audioClipContexts[static_cast<size_t>(index)], audioContext, forceCancellation, std::move(cancellation));
}

void AdvancedAudioManager::PlayButtonUI(bool isActive)
{
    if (AdvancedAudioManager* manager = Usable())
        Play(isActive ? manager->m_AudioSettings->TapButton : manager->m_AudioSettings->TapButtonInactive);
}

void AdvancedAudioManager::PlayBattleTheme(bool state)
{
    AdvancedAudioManager* manager = Usable();
    if (!manager)
        return;
    // Both calls force a channel, so the new track takes over a busy music channel instead of
    // adding one that plays beside it.
    if (state)
        Play(manager->m_AudioSettings->BattleThemeMusic, AudioContext::Default(), true);
    else
        PlayRandom(manager->m_AudioSettings->GameplayMusic, AudioContext::Default(), true);
}

// --- Pause and volumes ---

bool AdvancedAudioManager::CurrentPauseState(ChannelType type)
{
    auto it = s_CurrentPauseState.find(type);
    return it != s_CurrentPauseState.end() && it->second;
}

void AdvancedAudioManager::ChannelPause(ChannelType type, bool state)
{
    if (s_IsDestroyed) {
        Log::w("ChannelPause: AudioManager destroyed");
        return;
    }
    // Stored before Instance() is asked for, so that channels created from then on read the new
    // state in CreateNewChannel. The loops below bring the existing ones in line.
    s_CurrentPauseState[type] = state;
    AdvancedAudioManager& manager = Instance();
    for (auto& ref : manager.m_AudioChannelsPool)
        if (AudioChannel* channel = ref.Get(); channel && channel->ChannelType() == type)
            channel->SetPause(state);
    for (auto& detached : manager.m_AudioChannelsDetachedPool)
        if (AudioChannel* channel = detached.channel.Get(); channel && channel->ChannelType() == type)
            channel->SetPause(state);
}

float AdvancedAudioManager::VolumeToDecibel(float volume)
{
    // NaN fails the comparison and lands on silence too.
    if (!(volume > FadeMixerGroup::SilentVolume))
        return SilenceDecibels;
    // A volume of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Values above 1 are not
    // limited here and come out positive.
    return 20.0f * std::log10(volume);
}

float AdvancedAudioManager::DecibelToVolume(float attenuation)
{
    // The negated test sends NaN to 0 as well. Above the limit, -20 dB reads back as 0.1 and 0 dB
    // as 1.
    if (!(attenuation > SilenceDecibels))
        return 0.0f;
    return std::pow(10.0f, attenuation / 20.0f);
}

void AdvancedAudioManager::WriteVolumeParameter(ChannelType type)
{
    // Does nothing until settings, mixer and table are all present, so callers need not check. A
    // type other than Music writes to the sound parameter.
    if (!m_AudioSettings || !m_AudioSettings->AudioMixer || !m_Decibels)
        return;
    const std::string& param = type == ChannelType::Music ? m_AudioSettings->MusicVolumeParam : m_AudioSettings->SoundVolumeParam;
    auto it = m_Decibels->find(type);
    if (it != m_Decibels->end())
        m_AudioSettings->AudioMixer->SetFloat(param, it->second); // a missing parameter was reported at creation
}

void AdvancedAudioManager::ChangeVolume(ChannelType channelType, float volume)
{
    AdvancedAudioManager* manager = Usable();
    if (!manager)
        return;
    // The stored table must be in memory before one entry is changed: a later save writes the
    // whole table, and the other type's level would be lost from the preferences.
    if (!manager->m_Decibels)
        manager->LoadVolumes();
    (*manager->m_Decibels)[channelType] = VolumeToDecibel(volume);
    manager->WriteVolumeParameter(channelType);
}

float AdvancedAudioManager::GetVolume(ChannelType channelType, bool useMasterVolume)
{
    AdvancedAudioManager* manager = Usable();
    if (!manager)
        return 1.0f;
    if (!manager->m_Decibels)
        manager->LoadVolumes();
    // A type without an entry counts as 0 dB, which reads as 1, the same answer as when no manager
    // is usable.
    auto it = manager->m_Decibels->find(channelType);
    float decibels = it == manager->m_Decibels->end() ? 0.0f : it->second;
    if (useMasterVolume)
        decibels *= manager->m_AudioSettings->MaxMasterVolume;
    return DecibelToVolume(decibels);
}

void AdvancedAudioManager::LoadVolumes()
{
    std::map<ChannelType, float> table;
    if (PreferencesGeneric::HasKey(PreferenceKey))
        table = ParseVolumes(PreferencesGeneric::GetString(PreferenceKey, ""));
    if (table.empty())
        for (ChannelType type : AllChannelTypes)
            table[type] = 0.0f;
    // Replaces the whole table, so changes that were not saved are gone. It must be set before the
    // two writes, which read from it and do nothing without it.
    m_Decibels = std::move(table);
    WriteVolumeParameter(ChannelType::Music);
    WriteVolumeParameter(ChannelType::Sounds);
}

void AdvancedAudioManager::SaveVolumesInternal()
{
    if (!m_Decibels)
        return;
    // Writes the object that ParseVolumes reads: one key per type name with its decibels as a
    // number. Saving before anything was loaded returns above and leaves the stored preference
    // untouched.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [type, decibels] : *m_Decibels)
        table[std::string(ChannelTypeName(type))] = decibels;
    PreferencesGeneric::SetString(PreferenceKey, table.dump());
    PreferencesGeneric::Save();
}

void AdvancedAudioManager::SaveVolumes()
{
    if (AdvancedAudioManager* manager = Usable())
        manager->SaveVolumesInternal();
}

void AdvancedAudioManager::ResetToDefault()
{
    if (AdvancedAudioManager* manager = Usable())
        manager->ClearSoundChannels();
}

void AdvancedAudioManager::UpdateListener(engine::SceneObject& transform)
{
    AdvancedAudioManager* manager = Usable();
    if (!manager)
        return;
    // The previous parent may have taken the listener with it, so it is made again if needed
    // before it is moved.
    manager->CheckAndCreateListener();
    engine::audio::AudioListener* listener = manager->m_Listener.Get();
    if (!listener)
        return;
    listener->Owner().SetParent(&transform, /*keepWorld*/ false);
    listener->Owner().SetPosition(transform.Position());
    // The height is negated: a ListenerHeight of 10 puts the listener at z = -10.
    listener->SetPositionZ(-manager->m_AudioSettings->ListenerHeight);
}

// --- Music on scene loads ---

void AdvancedAudioManager::ManageMusicTheme(engine::Scene& scene)
{
    // Pause states are static and would otherwise carry over from the scene before, leaving the
    // new music silent. ResetToDefault then stops the sounds, while music keeps playing until a
    // branch below replaces it.
    ChannelPause(ChannelType::Music, false);
    ChannelPause(ChannelType::Sounds, false);
    ResetToDefault();
    CheckAndCreateListener();
    if (scene.BuildIndex() == GameSceneIndex) {
        engine::async::Scheduler::Main().StopAll(*this); // a menu theme still waiting for the activity
        PlayRandom(m_AudioSettings->GameplayMusic, AudioContext::Default(), true);
    } else if (scene.BuildIndex() == MenuSceneIndex) {
        const IStartRunActivity* activity = s_StartRunActivity;
        // The theme plays at once when there is no activity, when it was not called or when it has
        // already failed. Otherwise a routine waits, so the theme does not start over an activity
        // still under way.
        if (!activity || !activity->ActivityWasCalled() || activity->ActivityFailed())
            Play(m_AudioSettings->MainThemeMusic, AudioContext::Default(), true);
        else
            engine::async::Scheduler::Main().Start(*this, WaitForActivityFail());
    }
}

engine::async::Routine AdvancedAudioManager::WaitForActivityFail()
{
    // The static pointer is read anew on each frame, so the wait also ends when the activity is
    // unset or no longer reports being called, and the theme then plays just as after a failure.
    while (s_StartRunActivity && s_StartRunActivity->ActivityWasCalled() && !s_StartRunActivity->ActivityFailed())
        co_await engine::async::NextFrame{};
    Play(m_AudioSettings->MainThemeMusic, AudioContext::Default(), true);
}

} // namespace durnhold
