/*
 * Gives audio tests a base class that starts the application, installs the preference store and
 * fills the settings in its constructor, but leaves the manager to MakeManager so that a test can
 * adjust the settings first. Tests then advance the application with Frames or Seconds and read
 * the outcome from the recorder, the mixer or the stored preferences. The destructor undoes the
 * setup, starting with the manager, because the manager still writes its volumes to the store when
 * it is destroyed.
 */
#pragma once
// A headless application stepped frame by frame with the audio manager set up on hand-made settings, code-made
// clips and an in-memory preference store, so tests can assert on what the recorder heard.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/core/preferences/IPreferencesStrategy.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace audiotest {

// Keeps values in memory and counts saves, so a test can tell what reached the store and when.
class MemoryPreferences final : public durnhold::IPreferencesStrategy {
public:
    // The transparent comparator lets find take a string_view directly, without building a string
    // for each lookup.
    std::map<std::string, std::string, std::less<>> strings;
    int saves = 0;

    void SetString(std::string_view key, std::string_view value) override { strings[std::string(key)] = value; }
    void SetInt(std::string_view key, int value) override { strings[std::string(key)] = std::to_string(value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) override
    {
        auto it = strings.find(key);
        return it == strings.end() ? std::string(defaultValue) : it->second;
    }
    int GetInt(std::string_view key) override { return 0; }
    bool HasKey(std::string_view key) override { return strings.find(key) != strings.end(); }
    void Save() override { ++saves; }
    void Load() override {}
    bool IsReady() override { return true; }
};

class AudioFixture {
public:
    // The application advances by this fixed step each frame, so 60 frames are one simulated
    // second however fast the test really runs.
    static constexpr float Frame = 1.0f / 60.0f;

    AudioFixture() : m_App(Options()), m_Assets(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content")
    {
        engine::Time::Reset();
        m_App.Start();
        engine::async::Scheduler::Main().Attach(m_App);
        durnhold::RegisterGameAssetTypes(m_Assets);
        auto prefs = std::make_unique<MemoryPreferences>();
        // The raw pointer is taken before ownership moves into the preference facade, so tests can
        // still inspect the store. It is valid only as long as the facade keeps that store.
        m_Prefs = prefs.get();
        durnhold::PreferencesGeneric::Install(std::move(prefs));

        // Each entry gives a group's name, its parent and the parameter that controls its volume.
        // Master has neither parent nor parameter, so tests change loudness through the two child
        // groups.
        m_Mixer = engine::audio::AudioMixer::Create({{"Master", "", ""}, {"Music", "Master", "MusicVolume"}, {"Sounds", "Master", "SoundVolume"}});
        settings.AudioMixer = m_Mixer.get();
        settings.MusicMixerGroup = "Music";
        settings.SoundMixerGroup = "Sounds";
        settings.MusicVolumeParam = "MusicVolume";
        settings.SoundVolumeParam = "SoundVolume";
        // The scene load test counts on this number: the pool still has three channels after the
        // music changes, which shows that no extra one was added.
        settings.DefaultEmptyChannelsCount = 3;
        settings.TimeRangeToRestartAudioChannel = 0.5f;
        settings.SquashDistance = 10.0f;
        settings.FadeDuration = 3.0f;
        settings.AudioChannel = m_Assets.Load<engine::templates::Template>("Templates/Audio/AudioChannel");
        settings.MainThemeMusic = Music(Clip("MenuTheme", 4.0f), true);
        // An endless track is not handed over when its duration is up, so the short default
        // duration that Music fills in does not matter here.
        settings.MainThemeMusic.InfinityLoop = true;
        settings.BattleThemeMusic = Music(Clip("BattleTheme", 4.0f), true);
        settings.BattleThemeMusic.InfinityLoop = true;
        settings.GameplayMusic = {Music(Clip("Gameplay1", 4.0f), true, 8.0f), Music(Clip("Gameplay2", 4.0f), true, 8.0f)};
        settings.TapButton = Sound(Clip("Tap", 0.05f));
        settings.TapButtonInactive = Sound(Clip("TapInactive", 0.08f));
    }

    // The order matters. The manager goes first, while the preferences and mixer it uses still
    // exist; scheduled work is then stopped before the scheduler is detached, and the application
    // stops after that.
    ~AudioFixture()
    {
        DestroyManager();
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        m_App.Stop();
        // The whole process-wide state, not the preference facade alone: a game booted earlier in this process
        // has set up its porting layer once, and would find no preferences behind it at its next boot.
        durnhold::testing::ResetProcessState();
        engine::Time::Reset();
    }

    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        options.headlessFrameTime = Frame;
        return options;
    }

    // The manager in the scene kept across loads, injected before its creation step as the game does it.
    durnhold::AdvancedAudioManager& MakeManager()
    {
        engine::SceneObject& object = m_App.Scenes().Persistent().CreateObject("AdvancedAudioManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<durnhold::AdvancedAudioManager>();
        manager.Inject(settings, m_App.Scenes());
        object.SetActive(true);
        m_Manager = &manager;
        return manager;
    }

    void DestroyManager()
    {
        // A test that never made a manager, such as the fade test, passes through here without
        // doing anything.
        if (auto* manager = m_Manager.Get()) {
            durnhold::AdvancedAudioManager::ChannelPause(durnhold::ChannelType::Sounds, false);
            durnhold::AdvancedAudioManager::ChannelPause(durnhold::ChannelType::Music, false);
            m_App.Scenes().Persistent().Destroy(manager->Owner());
            // Ends the frame by hand so that the destruction happens now. Callers rely on this: a
            // test reads the saved volumes straight after the call, and may then make a second
            // manager.
            m_App.Scenes().Persistent().EndOfFrame();
        }
    }

    engine::audio::AudioClip* Clip(const std::string& name, float seconds)
    {
        // The fixture owns each clip and returns a plain pointer. The clips are held by
        // unique_ptr, so those pointers stay good when the vector grows.
        m_Clips.push_back(engine::audio::AudioClip::Create(name, seconds));
        return m_Clips.back().get();
    }
    static durnhold::AudioClipContext Sound(engine::audio::AudioClip* clip)
    {
        durnhold::AudioClipContext c;
        c.Clip = clip;
        return c;
    }
    static durnhold::AudioClipContext Music(engine::audio::AudioClip* clip, bool looping, float duration = 0.1f)
    {
        durnhold::AudioClipContext c;
        c.ChannelType = durnhold::ChannelType::Music;
        c.Clip = clip;
        c.Looping = looping;
        c.Duration = duration;
        return c;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_App.RunFrame();
    }
    // Adding 0.5 rounds to the nearest frame: 2.1 s becomes 126 frames, where plain truncation
    // could lose one if the division came out slightly below 126.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }

    engine::audio::RecordingAudioBackend& Recorder() { return *m_App.Audio()->Recorder(); }
    engine::Application& App() { return m_App; }
    MemoryPreferences& Prefs() { return *m_Prefs; }
    engine::audio::AudioMixer& Mixer() { return *m_Mixer; }
    float MixerDecibels(const char* param)
    {
        // The start value lies far outside the range of real volumes, so a lookup that wrote
        // nothing could not pass for a valid reading.
        float db = 12345.0f;
        m_Mixer->GetFloat(param, db);
        return db;
    }

    // Holds plain pointers to the mixer and clips the fixture owns. Tests that replace entries do
    // so before MakeManager, which injects the settings into the manager.
    durnhold::GameAudioSettings settings;

private:
    engine::Application m_App;
    engine::assets::AssetRegistry m_Assets;
    MemoryPreferences* m_Prefs = nullptr;
    std::unique_ptr<engine::audio::AudioMixer> m_Mixer;
    std::vector<std::unique_ptr<engine::audio::AudioClip>> m_Clips;
    engine::Ref<durnhold::AdvancedAudioManager> m_Manager;
};

} // namespace audiotest
