// The whole game, headless with a screenshot: the frame written is what the menu's camera sees.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/app/Application.h"
#include "game/DurnholdGame.h"
#include "tests/support/TempDir.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y)
{
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

TEST(MenuDrawingDemo, AHeadlessScreenshotShowsTheCamerasFrameInSortingOrder)
{
    testsupport::TempDir dir;
    engine::AppOptions options;
    options.headless = true;
    options.frames = 300; // the boot scene, then the menu with its window shown
    options.contentDir = DURNHOLD_SOURCE_DIR "/content";
    options.dataDir = dir.Path().string();
    options.screenshot = (dir.Path() / "frame.png").string();
    {
        engine::Application app(options);
        durnhold::DurnholdGame game;
        ASSERT_EQ(app.Run(game), 0);
    }
    SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, engine::Application::HeadlessWidth);
    EXPECT_EQ(shot->h, engine::Application::HeadlessHeight);
    // The camera looks at (0, 2.5) with size 5. Where the hero stands over a leg of the Spider the hero's
    // blue shows, because the hero's sorting order is the higher one though it was made first.
    const Rgb overlap = PixelAt(shot, 1090, 845);
    EXPECT_GT(overlap.b, 150);
    EXPECT_LT(overlap.r, 100);
    const Rgb spider = PixelAt(shot, 940, 715); // the copper body
    EXPECT_GT(spider.r, 150);
    EXPECT_LT(spider.b, 100);
    const Rgb wall = PixelAt(shot, 960, 1060); // the stone row along the bottom
    EXPECT_NEAR(wall.r, wall.b, 20);
    EXPECT_GT(wall.r, 90);
    SDL_FreeSurface(shot);
}

} // namespace
