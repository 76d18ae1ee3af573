#pragma once
// Registers the window manager, the window components and the localized labels with the template component
// registry, the window asset with a designer data registry, and the window components' entry points for
// designer calls.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterUiComponentTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
