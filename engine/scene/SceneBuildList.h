#pragma once
// The scenes the game is built with, in build-index order: entry 0 is the boot scene. Each entry is the asset
// path of a scene file ("Scenes/Menu"); the last part of the path is the scene's name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"

namespace engine {

class SceneBuildList final : public assets::Asset {
public:
    DURN_DESCRIBABLE(SceneBuildList)

    std::vector<std::string> Scenes; // scene file paths; the position is the build index
    std::string StartScene;          // the scene the process starts in; empty: the one at build index 0

    // The scene the process starts in.
    std::string FirstScene() const;
    // The name of a scene path: its last part.
    static std::string NameOf(std::string_view scenePath);

    template <class V>
    void Describe(V& v)
    {
        v("Scenes", Scenes);
        v("StartScene", StartScene);
    }
};

} // namespace engine
