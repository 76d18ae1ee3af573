#pragma once
// Registers the designer data of the audio manager: clips, the mixer and the audio settings.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterAudioAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
