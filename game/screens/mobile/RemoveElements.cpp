/*
 * Both functions look an object up and ask the scene that owns it to destroy it, so the caller
 * need not know which loaded scene that is.
 */
#include "game/screens/mobile/RemoveElements.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace durnhold {

void RemoveElements::DestroyChild(engine::SceneObject& root, std::string_view path)
{
    if (engine::SceneObject* child = root.FindChild(path))
        child->OwnerScene().Destroy(*child);
}

void RemoveElements::DestroyAtPath(engine::SceneManager& scenes, std::string_view path)
{
    if (engine::SceneObject* found = scenes.FindObject(path))
        found->OwnerScene().Destroy(*found);
}

} // namespace durnhold
