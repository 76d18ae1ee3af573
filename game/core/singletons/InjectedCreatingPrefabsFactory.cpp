/*
 * Picks a scene for a new copy, then passes the template, that scene and the factory's container
 * to the engine's instantiation. Both public overloads follow this path and differ only in whether
 * a position and rotation are given. The typed templates in the header call them and then look for
 * the component on the result.
 */
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"

namespace durnhold {

// The parent's scene wins even over the container's own, so a copy is made in the same scene as
// its parent.
engine::Scene* InjectedCreatingPrefabsFactory::SceneFor(engine::SceneObject* parent) const
{
    if (parent)
        return &parent->OwnerScene();
    engine::Application* app = engine::Application::Current();
    if (!app)
        return nullptr;
    // The scene whose container this is: what the factory makes belongs to its scene, whichever is active.
    if (m_Container)
        for (const auto& scene : app->Scenes().Loaded())
            if (scene->Context() == m_Container)
                return scene.get();
    // Reached without a container or when no loaded scene uses it; the result is null if no scene
    // is active.
    return app->Scenes().Active();
}

engine::SceneObject* InjectedCreatingPrefabsFactory::Instantiate(const engine::templates::Template& original,
                                                                 engine::Vec2 position, float rotation,
                                                                 engine::SceneObject* parent)
{
    engine::Scene* scene = SceneFor(parent);
    if (!scene) {
        Log::e(original.File() + ": no scene to make a copy in");
        return nullptr;
    }
    // The container is null for a factory made by hand, and the copy is then made with nothing
    // injected.
    return &engine::templates::Instantiate(original, *scene, position, rotation, parent, m_Container);
}

engine::SceneObject* InjectedCreatingPrefabsFactory::Instantiate(const engine::templates::Template& original,
                                                                 engine::SceneObject* parent)
{
    engine::Scene* scene = SceneFor(parent);
    if (!scene) {
        Log::e(original.File() + ": no scene to make a copy in");
        return nullptr;
    }
    return &engine::templates::Instantiate(original, *scene, parent, m_Container);
}

// Kept out of the header because reading the file name needs the full Template type, which is only
// declared there.
void InjectedCreatingPrefabsFactory::ReportMissingComponent(const engine::templates::Template& original, const std::string& type)
{
    Log::e(original.File() + ": the template has no component of type " + type);
}

} // namespace durnhold
