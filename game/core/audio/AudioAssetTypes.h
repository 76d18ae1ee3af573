#pragma once
// Registers the designer data of the audio manager (clips, the mixer, the audio settings) and the
// components its channel template names.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterAudioAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
