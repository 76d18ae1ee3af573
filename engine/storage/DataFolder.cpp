/*
 * Settles where persistent data lives: an explicit override wins, then SDL's preference path, then
 * a folder under the working directory.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

bool DataFolder::Configure(const std::string& overridePath)
{
    std::filesystem::path path;
    if (!overridePath.empty()) {
        path = overridePath;
    } else if (char* pref = SDL_GetPrefPath("Durnhold", "Durnhold")) {
        path = pref;
        // SDL allocated this string; path already holds its own copy.
        SDL_free(pref);
    } else {
        path = std::filesystem::current_path() / "durnhold-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Logger::Error("The data folder " + path.string() + " could not be created: " + ec.message());
        return false;
    }
    // Reached only once the folder exists, so a failure keeps the earlier path.
    s_Path = path;
    return true;
}

} // namespace engine
