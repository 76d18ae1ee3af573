#include "game/core/audio/AudioAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace durnhold {

void RegisterAudioAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<engine::audio::AudioClip>();
    r.RegisterType<engine::audio::AudioMixer>();
}

} // namespace durnhold
