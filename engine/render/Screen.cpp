/*
 * Reports the screen size and display modes, and remembers the cursor and full-screen settings.
 * Overrides kept in file-level variables win over the application and SDL. The setters store the
 * request before passing it to SDL, so the getters return what was last asked for, even when no
 * window could follow it.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/app/Application.h"

namespace engine {
namespace {
bool s_Override = false;
int s_Width = 0;
int s_Height = 0;
bool s_CursorVisible = true;
bool s_CursorLocked = false;
bool s_FullScreen = false;
bool s_ModesOverride = false;
std::vector<DisplayMode> s_ModesOverridden;

// SDL can have video running without a visible display: its dummy and offscreen drivers count as
// none here.
bool HasRealDisplay()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}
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

// Negative sizes become 0, so (-5, 720) is reported as 0 x 720.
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

namespace engine {

void Screen::SetCursorLocked(bool locked)
{
    s_CursorLocked = locked;
    if (HasRealDisplay())
        if (SDL_Window* window = SDL_GetMouseFocus())
            SDL_SetWindowGrab(window, locked ? SDL_TRUE : SDL_FALSE);
}

bool Screen::CursorLocked() { return s_CursorLocked; }

const std::vector<DisplayMode>& Screen::HeadlessDisplayModes()
{
    static const std::vector<DisplayMode> modes{{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};
    return modes;
}

const std::vector<DisplayMode>& Screen::DisplayModes()
{
    if (s_ModesOverride)
        return s_ModesOverridden;
    if (!HasRealDisplay())
        return HeadlessDisplayModes();
    // Callers get a reference to this one list, and the next call refills it, so iterators must
    // not be kept across calls.
    static std::vector<DisplayMode> modes;
    modes.clear();
    // SDL returns a negative number on failure; the loop is then skipped and the headless list is
    // returned.
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
            continue;
        const DisplayMode m{mode.w, mode.h};
        // SDL lists a size again for each refresh rate, so 1920 x 1080 at 60 and 144 Hz is kept
        // once.
        if (std::find(modes.begin(), modes.end(), m) == modes.end())
            modes.push_back(m);
    }
    std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    return modes.empty() ? HeadlessDisplayModes() : modes;
}

// The flag decides, not the contents: an empty list set here is returned empty, without the
// headless fallback.
void Screen::SetDisplayModesOverride(std::vector<DisplayMode> modes)
{
    s_ModesOverride = true;
    s_ModesOverridden = std::move(modes);
}

void Screen::ClearDisplayModesOverride()
{
    s_ModesOverride = false;
    s_ModesOverridden.clear();
}

bool Screen::FullScreen() { return s_FullScreen; }

void Screen::SetFullScreen(bool fullScreen)
{
    s_FullScreen = fullScreen;
    if (HasRealDisplay())
        if (SDL_Window* window = SDL_GetKeyboardFocus())
            SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace engine
