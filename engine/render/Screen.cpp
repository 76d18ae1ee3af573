#include "engine/render/Screen.h"

#include <SDL.h>

#include "engine/app/Application.h"

namespace engine {
namespace {
bool s_Override = false;
int s_Width = 0;
int s_Height = 0;
bool s_CursorVisible = true;
} // namespace

int Screen::Width()
{
    if (s_Override)
        return s_Width;
    Application* app = Application::Current();
    return app ? app->ScreenWidth() : Application::HeadlessWidth;
}

int Screen::Height()
{
    if (s_Override)
        return s_Height;
    Application* app = Application::Current();
    return app ? app->ScreenHeight() : Application::HeadlessHeight;
}

void Screen::SetOverride(int width, int height)
{
    s_Override = true;
    s_Width = width < 0 ? 0 : width;
    s_Height = height < 0 ? 0 : height;
}

void Screen::ClearOverride() { s_Override = false; }

void Screen::SetCursorVisible(bool visible)
{
    s_CursorVisible = visible;
    // Without a video system (headless, tests) there is no pointer to change.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Screen::CursorVisible() { return s_CursorVisible; }

} // namespace engine
