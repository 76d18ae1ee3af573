#pragma once
// The size of the screen the game draws to, in pixels. Read from the running application's back end
// (1920 x 1080 when headless); tests may set a size of their own. A minimised window can report 0.
namespace engine {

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
};

} // namespace engine
