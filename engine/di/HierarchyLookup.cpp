// The scene walk behind Container::Builder::FromComponentInHierarchy, kept out of the container's header.
#include "engine/di/Container.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

namespace engine::di::detail {
namespace {
// Searches depth first: an object's own components come before its children, and each child's
// subtree is finished before the next child. A destroyed object hides its whole subtree, even
// children not marked destroyed themselves.
void* FindIn(SceneObject& object, void* (*cast)(Component&))
{
    if (object.IsDestroyed())
        return nullptr;
    for (const auto& component : object.Components())
        if (!component->IsDestroyed())
            if (void* found = cast(*component))
                return found;
    for (SceneObject* child : object.Children())
        if (void* found = FindIn(*child, cast))
            return found;
    return nullptr;
}
} // namespace

// Roots are tried in scene order, so a deep match under the first root beats a shallow one under
// the second.
void* FindInHierarchy(Scene& scene, void* (*cast)(Component&))
{
    for (SceneObject* root : scene.Roots())
        if (void* found = FindIn(*root, cast))
            return found;
    return nullptr;
}

} // namespace engine::di::detail
