#include "game/porting/sdk/DefaultOverlayProvider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/PlatformProvider.h"

namespace durnhold {
namespace {
engine::SceneObject* FindOverlayBranch(engine::SceneManager& scenes)
{
    if (auto* found = scenes.Persistent().Find(DefaultOverlayProvider::OverlayPath))
        return found;
    for (const auto& scene : scenes.Loaded())
        if (auto* found = scene->Find(DefaultOverlayProvider::OverlayPath))
            return found;
    return nullptr;
}
} // namespace

void DefaultOverlayProvider::Init(engine::SceneManager& scenes)
{
    engine::Logger::Info("Using 'Default' version of 'IOverlayProvider' implementation.");
    engine::SceneObject* parent = FindOverlayBranch(scenes);
    // Without the porting tree the object would go with the first scene and leave the slot pointing at a
    // destroyed provider; the persistent scene keeps it for the process, as the porting tree would.
    engine::Scene& scene = parent ? parent->OwnerScene() : scenes.Persistent();
    engine::SceneObject& object = scene.CreateObject(ObjectName, parent);
    auto& provider = object.AddComponent<DefaultOverlayProvider>();
    PlatformOverlay::SetupProvider(&provider);
}

} // namespace durnhold
