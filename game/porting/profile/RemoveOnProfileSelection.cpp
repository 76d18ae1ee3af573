/*
 * Destroys chosen children of the given object through the scene that owns it, with each public
 * method handing its fixed paths to RemoveChild.
 */
#include "game/porting/profile/RemoveOnProfileSelection.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

namespace durnhold {
namespace {
// The path is relative to the object passed in; a child that is renamed or moved is no longer
// found and stays, without any message.
void RemoveChild(engine::SceneObject& transform, std::string_view path)
{
    if (engine::SceneObject* child = transform.FindChild(path))
        transform.OwnerScene().Destroy(*child);
}
} // namespace

void RemoveOnProfileSelection::RemoveSocialMediaButtons(engine::SceneObject& transform)
{
    RemoveChild(transform, "GameObject/DiscordButton");
    RemoveChild(transform, "GameObject/TwitterButton");
}

void RemoveOnProfileSelection::RemoveQuitButton(engine::SceneObject& transform) { RemoveChild(transform, "GameObject/ExitButton"); }

void RemoveOnProfileSelection::RemoveDlcBanner(engine::SceneObject& transform) { RemoveChild(transform, "GameObject/DLCBanner"); }

} // namespace durnhold
