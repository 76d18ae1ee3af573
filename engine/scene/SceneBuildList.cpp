/*
 * Derives scene names from paths: "Scenes/Menu" gives "Menu", and a path without a slash is
 * returned whole.
 */
#include "engine/scene/SceneBuildList.h"

namespace engine {

std::string SceneBuildList::NameOf(std::string_view scenePath)
{
    const size_t slash = scenePath.rfind('/');
    return std::string(slash == std::string_view::npos ? scenePath : scenePath.substr(slash + 1));
}

std::string SceneBuildList::FirstScene() const
{
    // Returned as written, without going through NameOf. With no start scene and no entries the
    // result is empty.
    if (!StartScene.empty())
        return StartScene;
    return Scenes.empty() ? std::string() : NameOf(Scenes.front());
}

} // namespace engine
