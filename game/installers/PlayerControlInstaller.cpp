#include "game/installers/PlayerControlInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "game/core/log/Log.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/porting/mobile/DigOrVacuumButton.h"
#include "game/porting/mobile/ITouchControlsInput.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"
#include "game/worldgen/debug/GizmosRender.h"

namespace durnhold {
namespace {
// Walks an asset's field list twice: first taking the addresses of the original's fields, then assigning
// each to the copy's field of the same place. Assets are not copyable objects; their fields are.
struct FieldAddresses {
    std::vector<void*> fields;
    template <class F>
    void operator()(const char*, F& field) { fields.push_back(&field); }
};
struct FieldAssigner {
    const std::vector<void*>& fields;
    size_t next = 0;
    template <class F>
    void operator()(const char*, F& field) { field = *static_cast<F*>(fields[next++]); }
};
template <class T>
void CopyFields(T& original, T& copy)
{
    FieldAddresses from;
    original.Describe(from);
    FieldAssigner to{from.fields};
    copy.Describe(to);
}

// A copy of the asset made once per container, so each run starts from the designer's values. Without an
// asset the run gets the description's defaults, reported once.
template <class T>
std::shared_ptr<T> FreshCopy(T* original, const char* field)
{
    auto copy = std::make_shared<T>();
    if (original)
        CopyFields(*original, *copy);
    else
        Log::e(std::string("PlayerControlInstaller: field '") + field + "': missing, the run's camera takes the defaults");
    return copy;
}
} // namespace

void PlayerControlInstaller::InstallBindings(engine::di::Container& container, engine::Scene* scene)
{
    using engine::di::Container;
    PlayerCameraDescription* start = StartDescription;
    SpiderCameraDescription* spider = SpiderDescription;
    container.Bind<PlayerCameraDescription>().FromMethod([start](Container& c) {
        auto copy = FreshCopy(start, "StartDescription");
        c.Inject(*copy);
        return copy;
    });
    container.Bind<SpiderCameraDescription>().FromMethod([spider](Container& c) {
        auto copy = FreshCopy(spider, "SpiderDescription");
        c.Inject(*copy);
        return copy;
    });
    // It subscribes to the navigation input when made and lets go when this container is disposed.
    container.Bind<GamepadSelectableGroupController>();
    if (!scene)
        return;
    if (!Gizmos.empty()) {
        const std::string path = Gizmos;
        container.Bind<GizmosRender>().FromMethod([scene, path](Container&) {
            engine::SceneObject* object = scene->Find(path);
            GizmosRender* gizmos = object ? object->GetComponent<GizmosRender>() : nullptr;
            if (!gizmos)
                Log::e("PlayerControlInstaller: field 'Gizmos': no object \"" + path + "\" with a GizmosRender in the scene");
            return std::shared_ptr<GizmosRender>(std::shared_ptr<GizmosRender>{}, gizmos);
        });
    }
    container.Bind<DigOrVacuumButton>().FromComponentInHierarchy(*scene);
}

} // namespace durnhold
