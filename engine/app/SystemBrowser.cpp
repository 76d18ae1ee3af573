/*
 * Open puts each address through IsAllowed first, then hands it to SDL, or only logs it, and still
 * returns true, when the application is headless or none exists.
 */
#include "engine/app/SystemBrowser.h"

#include <SDL.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace engine {

bool SystemBrowser::IsAllowed(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    // The scheme has 8 characters, so requiring more guarantees that index 8, the host's first
    // character, can be read. The match is case-sensitive.
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme)
        return false;
    const char host = url[scheme.size()];
    if (host == '/' || host == '?' || host == '#' || host == '@' || host == ':')
        return false;
    for (const char c : url) {
        // A signed char would make UTF-8 bytes above 0x7f negative, and the 0x20 test would then
        // refuse them.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>')
            return false;
    }
    return true;
}

bool SystemBrowser::Open(std::string_view url)
{
    if (!IsAllowed(url)) {
        Logger::Error("SystemBrowser: refused to open \"" + std::string(url) + "\": only https addresses are opened");
        return false;
    }
    const Application* app = Application::Current();
    if (!app || app->IsHeadless()) {
        Logger::Info("SystemBrowser: would open " + std::string(url));
        return true;
    }
    // SDL hands the address to the desktop's opener as a single argument of its own process.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Logger::Error("SystemBrowser: could not open " + text + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
