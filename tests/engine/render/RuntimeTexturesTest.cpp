/*
 * Follows one texture made at run time from creation to release, drawing it over the whole 8 x 8
 * target after each step and reading the middle pixel to see which pixels the back end used.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>

#include "engine/render/RenderBackend.h"
#include "engine/render/RuntimeTextures.h"
#include "engine/render/TextureRegistry.h"

namespace {

Uint32 PixelAt(engine::RenderBackend& backend, int x, int y)
{
    Uint32 value = 0;
    SDL_Rect rect{x, y, 1, 1};
    // This format puts red, green, blue and alpha in that order in memory on any byte order, so
    // callers read the result as bytes and not as a number.
    SDL_RenderReadPixels(backend.Native(), &rect, SDL_PIXELFORMAT_RGBA32, &value, 4);
    return value;
}

TEST(RuntimeTextures, BackEndsUploadThePixelsAndAgainAfterEveryChange)
{
    auto backend = engine::CreateSoftwareBackend(8, 8);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, 0xFFFF0000u); // red
    const int id = engine::RuntimeTextures::Create("test/red-then-green");
    EXPECT_NE(engine::TextureRegistry::PathOf(id), "") << "the id is the registry's";
    // Creating the same name again returns the existing id instead of a second texture.
    EXPECT_EQ(engine::RuntimeTextures::Create("test/red-then-green"), id);
    engine::RuntimeTextures::SetPixels(id, pixels);

    auto draw = [&] {
        backend->BeginFrame({0, 0, 0, 1});
        engine::ScreenQuad q;
        q.corners[0] = {0, 8};
        q.corners[1] = {8, 8};
        q.corners[2] = {8, 0};
        q.corners[3] = {0, 0};
        backend->DrawQuad(id, q);
        backend->EndFrame();
        // The variable is static so that the pointer stays valid after the inner lambda returns;
        // the bytes are copied into the array before the next draw overwrites them.
        const auto* b = [&] { static Uint32 v; v = PixelAt(*backend, 4, 4); return reinterpret_cast<const unsigned char*>(&v); }();
        return std::array<int, 3>{b[0], b[1], b[2]};
    };
    EXPECT_EQ(draw(), (std::array<int, 3>{255, 0, 0}));
    SDL_FillRect(pixels, nullptr, 0xFF00FF00u); // green, in place
    EXPECT_EQ(draw(), (std::array<int, 3>{255, 0, 0})) << "unchanged until told";
    // The back end keeps its uploaded copy until told of the change. The surface is not passed
    // again, so it must stay alive until Release.
    engine::RuntimeTextures::Touch(id);
    EXPECT_EQ(draw(), (std::array<int, 3>{0, 255, 0}));
    engine::RuntimeTextures::Release(id);
    EXPECT_EQ(engine::RuntimeTextures::Pixels(id), nullptr);
    EXPECT_EQ(draw(), (std::array<int, 3>{255, 255, 255})) << "without pixels: an untextured quad in its colour";
    // The test made the surface and frees it itself, after Release has let go of it.
    SDL_FreeSurface(pixels);
    EXPECT_FALSE(engine::RuntimeTextures::IsRuntime(engine::TextureRegistry::IdFor("Sprites/Wall.png")));
}

} // namespace
