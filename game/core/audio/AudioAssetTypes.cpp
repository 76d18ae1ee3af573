/*
 * Makes the audio types known to the engine in one call: clips, mixers and settings as assets, and
 * the audio behaviours as components that templates can name.
 */
#include "game/core/audio/AudioAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/audio/AudioChannel.h"
#include "game/core/audio/components/AudioListenerMover.h"
#include "game/core/audio/components/MusicButton.h"
#include "game/core/audio/components/PlaySound.h"
#include "game/core/audio/components/TimeDayMusic.h"
#include "game/core/audio/components/TimePausedAudioProvider.h"
#include "game/core/audio/components/TriggerMusicPlay.h"
#include "game/core/audio/GameAudioSettings.h"

namespace durnhold {

// Asset types go into the registry passed in, but components always go into the main component
// registry, whichever r is given.
void RegisterAudioAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<engine::audio::AudioClip>();
    r.RegisterType<engine::audio::AudioMixer>();
    r.RegisterType<GameAudioSettings>();
    // The channel template names these components; they must be known before any template is read.
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<engine::audio::AudioSource>();
    components.Register<AudioChannel>();
    components.Register<TimePausedAudioProvider>();
    components.Register<AudioListenerMover>();
    components.Register<MusicButton>();
    components.Register<PlaySound>();
    components.Register<TriggerMusicPlay>();
    // A further audio component that a template should name needs its own line in this list.
    components.Register<TimeDayMusic>();
}

} // namespace durnhold
