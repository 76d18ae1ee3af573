#pragma once
// One step in composing a container: a small piece of designer data, its fields set in the scene or project
// file, that adds its bindings in a fixed order. Scene files and the project context list theirs by "$type";
// the game registers each installer type with the asset registry like any other designer data class.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Describable.h"

namespace engine {

class Scene;
namespace di {
class Container;
}

class Installer : public assets::Describable {
public:
    // scene: the scene whose container this is; null for the project container.
    virtual void InstallBindings(di::Container& container, Scene* scene) = 0;

    // Runs each installer in list order. One that throws is logged, naming the file and its entry, and the
    // rest still run: a scene with a broken installer comes up with what the others bound.
    static void RunAll(const std::vector<std::unique_ptr<Installer>>& installers, di::Container& container, Scene* scene,
                       std::string_view file);
};

} // namespace engine
