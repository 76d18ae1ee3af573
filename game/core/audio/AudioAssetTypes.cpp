#include "game/core/audio/AudioAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/audio/GameAudioSettings.h"

namespace durnhold {

void RegisterAudioAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<engine::audio::AudioClip>();
    r.RegisterType<engine::audio::AudioMixer>();
    r.RegisterType<GameAudioSettings>();
}

} // namespace durnhold
