// A headless run with a screenshot draws the one frame it writes, and that frame is the one the run ended on.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/Application.h"
#include "tests/support/TempDir.h"

namespace {

// A game whose every frame has a colour of its own: the red channel counts the frames.
class CountingGame : public engine::IGame {
public:
    explicit CountingGame(long long quitAt) : m_QuitAt(quitAt) {}
    void Boot(engine::Application& app) override
    {
        app.AddStage(engine::FrameStage::Update, [this, &app] {
            app.SetClearColor({static_cast<float>(m_Frame) / 255.0f, 0.5f, 0.0f, 1.0f});
            if (m_Frame == m_QuitAt)
                app.Quit();
            ++m_Frame;
        });
        app.AddStage(engine::FrameStage::Draw, [this] { ++draws; });
    }
    int draws = 0;

private:
    long long m_Frame = 0;
    long long m_QuitAt;
};

// The red channel of the picture's top-left pixel, or -1 when it cannot be read.
int RedOf(const std::string& png)
{
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded)
        return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return -1;
    const int red = static_cast<const Uint8*>(rgba->pixels)[0];
    SDL_FreeSurface(rgba);
    return red;
}

// Every frame was drawn on the software surface, so 1,200 frames took seconds instead of milliseconds.
TEST(ScreenshotRun, AHeadlessScreenshotRunDrawsOnlyTheFrameItWrites)
{
    struct Case {
        long long frames;
        long long quitAt; // the frame in which the game quits; -1 never
        int lastFrame;
    } cases[] = {
        {120, -1, 119},
        {120, 37, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("quit at " + std::to_string(c.quitAt));
        testsupport::TempDir dir;
        engine::AppOptions options;
        options.headless = true;
        options.frames = c.frames;
        options.screenshot = (dir.Path() / "shot.png").string();
        engine::Application app(options);
        CountingGame game(c.quitAt);
        ASSERT_EQ(app.Run(game), 0);
        EXPECT_EQ(game.draws, 1);
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO) == 0 && IMG_Init(IMG_INIT_PNG) != 0);
        EXPECT_EQ(RedOf(options.screenshot), c.lastFrame) << "the picture is the run's last frame";
        IMG_Quit();
        SDL_Quit();
    }
}

} // namespace
