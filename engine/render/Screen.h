#pragma once
// The size of the screen the game draws to, in pixels. Read from the running application's back end
// (1920 x 1080 when headless); tests may set a size of their own. A minimised window can report 0.
#include <vector>

namespace engine {

// One size the display can be driven at, in pixels.
struct DisplayMode {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const DisplayMode&) const = default;
};

class Screen {
public:
    static int Width();
    static int Height();
    // For tests and tools: a fixed size in place of the application's; ClearOverride returns to it.
    static void SetOverride(int width, int height);
    static void ClearOverride();

    // The system's mouse pointer over the window. Remembered, so headless runs and tests can read it back.
    static void SetCursorVisible(bool visible);
    static bool CursorVisible();
    // Keeps the pointer inside the window and still (while a key is being rebound). Remembered as well.
    static void SetCursorLocked(bool locked);
    static bool CursorLocked();

    // The sizes the display supports, each once, smallest first. A run without a display (headless, tests)
    // reads the fixed list HeadlessDisplayModes; tests may set a list of their own.
    static const std::vector<DisplayMode>& DisplayModes();
    static void SetDisplayModesOverride(std::vector<DisplayMode> modes);
    static void ClearDisplayModesOverride();
    static const std::vector<DisplayMode>& HeadlessDisplayModes();
    // Whether the game fills the display rather than playing in a window. Remembered; a window, when there
    // is one, follows it.
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
};

} // namespace engine
