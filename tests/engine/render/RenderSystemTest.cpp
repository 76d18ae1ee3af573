/*
 * Draws small scenes with the software back end and reads pixels back to see what ended up on top,
 * inside the viewport or blended. Other checks count draw calls, where a run of quads with the
 * same texture costs one and each change of texture costs another. The fixture sets up the screen,
 * a main camera and a plain sprite, so a test adds squares, calls Draw and then looks at pixels or
 * counters. Null back end and sorting layer names are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextureRegistry.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
using rendertest::DrawingScene;

const engine::Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

TEST(RenderSystem, SortingLayerThenOrderThenEnableOrderDecideWhatIsOnTop)
{
    DrawingScene d;
    // White leaves the renderer's colour unchanged when the two are multiplied, so the pixels show
    // the squares' own colours.
    d.blank.PlaceholderColor = {1, 1, 1, 1};
    // Camera at the origin, size 5 on a 200 x 100 screen: 10 pixels per world unit, origin at (100, 50).
    struct Case {
        int orderA, layerA, orderB, layerB;
        bool bOnTop;
    } cases[] = {
        {0, 0, 1, 0, true},  // higher order on top
        {1, 0, 0, 0, false}, // lower order below, though enabled later
        {5, 1, 0, 2, true},  // the layer wins over the order
        {0, 0, 0, 0, true},  // a tie goes to the one enabled later
    };
    for (const Case& c : cases) {
        // The first square is made and enabled before the second, which is what the tie in the
        // last case depends on.
        engine::SpriteRenderer& a = d.Square({0, 0}, Red, c.orderA, c.layerA);
        engine::SpriteRenderer& b = d.Square({0, 0}, Green, c.orderB, c.layerB);
        d.Draw();
        // Both squares cover this pixel, as each is 10 pixels wide around the centre, so its
        // colour tells which one is on top.
        const auto p = d.At(100, 50);
        EXPECT_EQ(p.g > 200, c.bOnTop) << c.orderA << " " << c.layerA << " / " << c.orderB << " " << c.layerB;
        EXPECT_EQ(p.r > 200, !c.bOnTop);
        // The squares stay in the scene, so they are disabled to keep them out of the next case's
        // picture.
        a.SetEnabled(false);
        b.SetEnabled(false);
    }
}

TEST(RenderSystem, DrawsWhatTheCameraSeesInItsViewport)
{
    DrawingScene d;
    d.blank.PlaceholderColor = {1, 1, 1, 1};
    d.camera->Owner().SetPosition({3, 0});
    d.camera->BackgroundColor = Blue;
    // At 10 pixels per unit the view reaches 5 units either side of x = 3. The red square falls on
    // the viewport's centre at pixel 150, and the green one is 27 units away and culled.
    d.camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f}); // the right half: 100 x 100 pixels, size 5
    d.Square({3, 0}, Red);
    d.Square({30, 0}, Green); // far outside the view
    d.Draw();
    EXPECT_GT(d.At(150, 50).r, 200);      // centre of the viewport: the red square
    EXPECT_GT(d.At(190, 10).b, 200);      // the camera's own background
    EXPECT_LT(d.At(50, 50).b + d.At(50, 50).r, 10); // left half untouched: the clear colour
    EXPECT_EQ(d.system.LastDrawnRenderers(), 1);
    EXPECT_EQ(d.system.LastCulledRenderers(), 1);
}

TEST(RenderSystem, AlphaBlendsAndSlicesKeepBorders)
{
    DrawingScene d;
    d.blank.PlaceholderColor = {1, 1, 1, 1};
    d.Square({0, 0}, Red);
    d.Square({0, 0}, {0, 1, 0, 0.5f}, 1);
    d.Draw();
    const auto p = d.At(100, 50);
    // Half green over full red leaves about 0.5 * 255 = 128 in each channel; the tolerance of 3
    // allows for rounding.
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.g, 128, 3);

    engine::SpriteRenderer& wide = d.Square({0, 3}, Red, 5);
    wide.SetDrawMode(engine::SpriteDrawMode::Sliced);
    // Eight units wide around x = 0 puts the left edge at -4, as the bounds check expects.
    wide.SetSize({8, 1});
    const engine::Rect b = wide.Bounds();
    EXPECT_FLOAT_EQ(b.width, 8.0f);
    EXPECT_FLOAT_EQ(b.x, -4.0f);
    d.Draw();
    // The sprite sits 3 units up, which is 30 pixels above the centre because pixel rows count
    // downwards.
    EXPECT_GT(d.At(100 + 35, 50 - 30).r, 200); // 3.5 units right of centre: still inside the slice
}

TEST(RenderSystem, AFrameOfSpritesCostsDrawCallsByTextureChangeNotBySprite)
{
    DrawingScene d(320, 180);
    d.blank.PlaceholderColor = {1, 1, 1, 1};
    // 600 untextured sprites share one batch; particles join it too.
    for (int i = 0; i < 600; ++i)
        d.Square({static_cast<float>(i % 30) * 0.5f - 7.0f, static_cast<float>(i / 30) * 0.4f - 4.0f}, Green, i % 7);
    engine::SceneObject& fx = d.scene.CreateObject("Fx");
    engine::ParticleSystemSettings s;
    s.Burst = 50;
    auto& ps = fx.AddComponent<engine::ParticleSystem>(s);
    ps.Play();
    d.Draw();
    // Camera background, then one batch.
    EXPECT_LE(d.backend->DrawCalls(), 2);

    // The particle system counts as one renderer however many particles it has: 600 + 1.
    EXPECT_EQ(d.system.LastDrawnRenderers(), 601);
}

TEST(RenderSystem, EachChangeOfPictureInSortingOrderIsOneMoreDrawCall)
{
    DrawingScene d(320, 180);
    engine::Sprite hero, rock;
    hero.Texture = "Hero.png";
    rock.Texture = "Rock.png";
    hero.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    rock.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    // Sprites whose pictures failed to load would be drawn untextured and share a batch, which
    // would make the counts below meaningless, so the test stops here in that case.
    ASSERT_TRUE(d.backend->HasTexture(hero.TextureId()));
    std::vector<engine::SpriteRenderer*> renderers;
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& o = d.scene.CreateObject("S");
        o.SetPosition({static_cast<float>(i) * 0.3f - 3.0f, 0.0f});
        renderers.push_back(&o.AddComponent<engine::SpriteRenderer>(&hero));
    }
    // Grouped: the ten heroes first, then the ten rocks.
    for (int i = 0; i < 20; ++i) {
        renderers[static_cast<size_t>(i)]->SetSprite(i < 10 ? &hero : &rock);
        // Distinct orders fix the drawing sequence, so the number of texture changes follows from
        // the index alone.
        renderers[static_cast<size_t>(i)]->SetSortingOrder(i);
    }
    d.Draw();
    // One call for the camera's background and one for each of the two runs of ten.
    EXPECT_EQ(d.backend->DrawCalls(), 1 + 2);
    // Interleaved: every sprite changes the picture.
    for (int i = 0; i < 20; ++i)
        renderers[static_cast<size_t>(i)]->SetSprite(i % 2 ? &rock : &hero);
    d.Draw();
    // Neighbours in the order now differ in texture, so no two of the 20 can share a call,
    // although there are still just two pictures.
    EXPECT_EQ(d.backend->DrawCalls(), 1 + 20);
}

TEST(RenderSystem, APictureThatCannotBeLoadedIsDrawnAsItsPlaceholderAndReportedOnce)
{
    engine::ScopedCapture log;
    DrawingScene d;
    engine::Sprite missing;
    missing.Texture = "NoSuchPicture.png";
    missing.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    missing.PlaceholderColor = {0, 0, 1, 1};
    d.scene.CreateObject("S").AddComponent<engine::SpriteRenderer>(&missing);
    d.Draw();
    // The second frame meets the same missing picture again and must not report it again.
    d.Draw();
    EXPECT_GT(d.At(100, 50).b, 200);
    EXPECT_EQ(log->CountContaining("NoSuchPicture.png"), 1u);
}

TEST(RenderSystem, TheBackEndThatDrawsNothingSkipsTheWholeFrame)
{
    // This test does without the fixture, so it sets the screen size itself and has to clear it at
    // the end.
    engine::Screen::SetOverride(1920, 1080);
    auto none = engine::CreateNullBackend(1920, 1080);
    engine::Scene scene("Nothing", 0);
    auto& cam = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    cam.IsMain = true;
    engine::Sprite blank;
    scene.CreateObject("S").AddComponent<engine::SpriteRenderer>(&blank);
    engine::RenderSystem system;
    system.Draw(*none);
    // The scene has a main camera and an enabled sprite, so a count of 0 means that the frame was
    // skipped, not that there was nothing to draw.
    EXPECT_EQ(system.LastDrawnRenderers(), 0);
    EXPECT_EQ(none->DrawCalls(), 0);
    EXPECT_EQ(none->Width(), 1920);
    engine::Screen::ClearOverride();
}

TEST(SortingLayers, UnknownNamesFallBackToDefaultWithOneWarning)
{
    engine::ScopedCapture log;
    engine::SortingLayers::Set({"Background", "Units"});
    EXPECT_EQ(engine::SortingLayers::IdOf("Default"), 0); // added at the front
    // "Units" was given as the second name, but the added "Default" moves it from index 1 to 2.
    EXPECT_EQ(engine::SortingLayers::IdOf("Units"), 2);
    EXPECT_EQ(engine::SortingLayers::IdOf("Nowhere"), 0);
    // The repeated lookup gives the same fallback without a second warning.
    EXPECT_EQ(engine::SortingLayers::IdOf("Nowhere"), 0);
    EXPECT_EQ(log->CountContaining("\"Nowhere\""), 1u);
    // The names are static, so they are put back to the single default layer for the tests that
    // follow.
    engine::SortingLayers::Set({"Default"});
}

} // namespace
