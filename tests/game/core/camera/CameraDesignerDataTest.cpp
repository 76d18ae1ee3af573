// The shipped camera and sprite data loads without a complaint.
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "game/GameAssetTypes.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/ShakeCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"

namespace durnhold {
namespace {

TEST(CameraDesignerData, TheShippedDescriptionsAndSpritesLoadCleanly)
{
    // Opened before the registry is built, so errors from registering the types and from every
    // load below are counted.
    engine::ScopedCapture capture;
    engine::assets::AssetRegistry registry(DURNHOLD_SOURCE_DIR "/content");
    RegisterGameAssetTypes(registry);
    const auto* player = registry.Load<PlayerCameraDescription>("Camera/PlayerCamera");
    const auto* spider = registry.Load<SpiderCameraDescription>("Camera/SpiderCamera");
    const auto* shake = registry.Load<ShakeCameraDescription>("Camera/DamageShake");
    ASSERT_TRUE(player && spider && shake);
    // The camera follows the entry with the highest priority, so the hero's view has to win when
    // both are active.
    EXPECT_GT(player->Priority, spider->Priority);
    // An amplitude of zero would load without an error and shake nothing.
    EXPECT_GT(shake->Amplitide.Length(), 0.0f);
    for (const std::string& path : registry.ListAssets("Sprites"))
        EXPECT_NE(registry.Load<engine::Sprite>(path), nullptr) << path;
    EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
