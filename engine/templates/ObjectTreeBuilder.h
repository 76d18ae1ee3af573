#pragma once
// Makes scene objects from an object tree, for templates and scenes. The whole tree is built held inactive:
// every object and component is created, every component's fields are read and, when a container is given,
// its dependencies filled; only then is the tree activated, so the components' creation and enabling
// handlers already see their fields, their collaborators and the rest of the tree.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
namespace assets {
class AssetRegistry;
}
namespace di {
class Container;
}
} // namespace engine

namespace engine::templates {

struct ObjectNode;

struct BuildContext {
    assets::AssetRegistry* Assets = nullptr; // resolves the components' references by asset path
    std::string_view File;                   // the tree's file, for error lines
    di::Container* Container = nullptr;      // fills the components' dependencies; null: none are
};

// World placement of the tree's root; without one the root keeps its own transform, local to its parent.
struct Placement {
    Vec2 Position;          // world units
    float Rotation = 0.0f;  // degrees counter-clockwise, world
};

class ObjectTreeBuilder {
public:
    // The tree under parent, or at the top level of scene when parent is null. A parent belongs to one scene
    // and its children to the same, so a parent from another scene takes the tree into its own scene.
    // rootName names the root when the tree leaves it unnamed.
    static SceneObject& Build(const ObjectNode& root, Scene& scene, SceneObject* parent, const BuildContext& context,
                              std::optional<Placement> placement = std::nullopt, std::string_view rootName = {});
};

} // namespace engine::templates
