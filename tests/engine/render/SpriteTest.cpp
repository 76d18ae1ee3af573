/*
 * Loads sprites through an asset registry and checks what their JSON sidecars give them: size,
 * pivot and texture path for a good one, fallback values and log messages for bad fields.
 * RegisterRenderAssetTypes comes before each Load, so that the registry knows the Sprite type. The
 * bad sidecars go to a temporary folder, with the log captured before the load starts.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/RenderAssetTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Sprite, SizeAndPivotComeFromTheSidecarSoBoundsAreKnownWithoutDrawing)
{
    engine::assets::AssetRegistry registry(DURNHOLD_SOURCE_DIR "/content");
    engine::RegisterRenderAssetTypes(registry);
    const auto* hero = registry.Load<engine::Sprite>("Sprites/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Size(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_NE(hero->TextureFile().find("Sprites/Hero.png"), std::string::npos);

    engine::Scene scene("Test", 0);
    engine::SceneObject& o = scene.CreateObject("Hero");
    o.SetPosition({3.0f, 1.0f});
    o.SetLocalScale({2.0f, 2.0f});
    auto& r = o.AddComponent<engine::SpriteRenderer>(hero);
    // Pivot at the feet: the box stands on the object's position.
    EXPECT_EQ(r.Bounds(), (engine::Rect{2.0f, 1.0f, 2.0f, 2.0f}));
    // The quarter turn is about the pivot at (3, 1): the box from (2, 1) to (4, 3) becomes the one
    // from (1, 0) to (3, 2). The tolerance allows for rounding in the rotation.
    o.SetLocalRotation(90.0f);
    const engine::Rect turned = r.Bounds();
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
}

TEST(Sprite, BadSidecarsAreReportedByFileAndFieldAndGetSafeValues)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Sprites");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the load. Its borders add up to 40 against 16 pixels.
    std::ofstream(dir.Path() / "Sprites" / "Bad.json")
        << R"({"$type": "Sprite", "Texture": "../../etc/passwd", "PixelsPerUnit": 0, "Border": [20, 20], "PixelSize": [16, 16]})";
    engine::ScopedCapture capture;
    engine::assets::AssetRegistry registry(dir.Path());
    engine::RegisterRenderAssetTypes(registry);
    const auto* bad = registry.Load<engine::Sprite>("Sprites/Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->Texture.empty());
    EXPECT_EQ(bad->TextureId(), 0);
    EXPECT_FLOAT_EQ(bad->PixelsPerUnit, 32.0f);
    EXPECT_EQ(bad->Border, (engine::Vec2Int{0, 0}));
    EXPECT_TRUE(capture->Contains("Bad.json: field 'Texture'"));
    EXPECT_TRUE(capture->Contains("Bad.json: field 'PixelsPerUnit'"));
    EXPECT_TRUE(capture->Contains("Bad.json: field 'Border'"));
}

TEST(Sprite, BordersWhoseSumOverflowsAnIntAreRejectedInsteadOfPassingAsASmallSum)
{
    testsupport::TempDir dir;
    // In 32 bits the sum 4,000,000,000 would wrap to -294,967,296 and look smaller than any
    // picture.
    std::ofstream(dir.Path() / "Wide.json") << R"({"$type": "Sprite", "Border": [2000000000, 2000000000]})";
    engine::ScopedCapture capture;
    engine::assets::AssetRegistry registry(dir.Path());
    engine::RegisterRenderAssetTypes(registry);
    const auto* wide = registry.Load<engine::Sprite>("Wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->Border, (engine::Vec2Int{0, 0}));
    EXPECT_TRUE(capture->Contains("Wide.json: field 'Border'"));
}

} // namespace
