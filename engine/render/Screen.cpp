#include "engine/render/Screen.h"

#include "engine/app/Application.h"

namespace engine {
namespace {
bool s_Override = false;
int s_Width = 0;
int s_Height = 0;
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

} // namespace engine
