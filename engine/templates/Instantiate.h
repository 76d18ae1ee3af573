#pragma once
// Copies of templates in a scene. Every copy reads its components' fields afresh from the template; with a
// container, every component's Inject(...) is served before any creation or enabling handler of the copy runs.
#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
namespace di {
class Container;
}
} // namespace engine

namespace engine::templates {

class Template;

// At a world position and rotation (degrees), under parent or at the scene's top level. A parent takes the
// copy into its own scene.
SceneObject& Instantiate(const Template& original, Scene& scene, Vec2 position, float rotation,
                         SceneObject* parent = nullptr, di::Container* container = nullptr);

// Keeping the template root's own transform, local to parent.
SceneObject& Instantiate(const Template& original, Scene& scene, SceneObject* parent = nullptr,
                         di::Container* container = nullptr);

} // namespace engine::templates
