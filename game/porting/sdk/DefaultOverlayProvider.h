#pragma once
// The overlay provider of platforms without a system overlay: nothing raises its callbacks but the
// developer trigger. Set up once, after the first scene has loaded.
#include "game/core/platform/BaseOverlayProvider.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class DefaultOverlayProvider final : public BaseOverlayProvider {
public:
    static constexpr const char* OverlayPath = "[KORVENHALD] Porting/[6] Overlay";
    static constexpr const char* ObjectName = "DefaultOverlay Provider";

    // Puts the provider under the porting tree's overlay branch, or at the top of the persistent scene when
    // there is no porting tree, and sets it up as the overlay provider.
    static void Init(engine::SceneManager& scenes);
};

} // namespace durnhold
