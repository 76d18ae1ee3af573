/*
 * Supplies the steps of finding or creating a singleton that do not depend on its type.
 * SingletonBehaviour<T>::Instance searches the scenes listed here, and if that fails it asks for a
 * scene and a name for a new object. The chosen instance is then kept across scene loads unless it
 * declines.
 */
#include "game/core/singletons/SingletonBehaviourBase.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace durnhold {
namespace {
engine::SceneManager* ProcessScenes()
{
    engine::Application* app = engine::Application::Current();
    return app ? &app->Scenes() : nullptr;
}

// A process with no application (a tool, a bare test) still gets its instance: it lives here, for good.
engine::Scene& OrphanScene()
{
    // Created on first use and never deleted, so no destructor runs for it at process exit.
    static engine::Scene* scene = new engine::Scene("Singletons", -1);
    return *scene;
}
} // namespace

std::string SingletonBehaviourBase::SingletonObjectName(const std::type_info& type)
{
    int status = 0;
    // The demangler returns a buffer from malloc, hence the free deleter; if it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    return name + " (Singleton)";
}

std::vector<engine::Scene*> SingletonBehaviourBase::LoadedScenes()
{
    std::vector<engine::Scene*> out;
    if (engine::SceneManager* scenes = ProcessScenes()) {
        // Being first, a kept instance is found before another one placed in a newly loaded scene.
        out.push_back(&scenes->Persistent());
        for (const auto& scene : scenes->Loaded())
            out.push_back(scene.get());
    } else {
        out.push_back(&OrphanScene());
    }
    return out;
}

engine::Scene& SingletonBehaviourBase::SceneForNewInstance()
{
    engine::SceneManager* scenes = ProcessScenes();
    if (!scenes)
        return OrphanScene();
    return scenes->Active() ? *scenes->Active() : scenes->Persistent();
}

void SingletonBehaviourBase::DestroyOrphansForTests()
{
    OrphanScene().DestroyAll();
}

void SingletonBehaviourBase::KeepAcrossLoads(engine::SceneObject& object)
{
    engine::SceneManager* scenes = ProcessScenes();
    // Without an application there are no scene loads to survive.
    if (!scenes)
        return;
    engine::SceneObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    scenes->KeepAcrossLoads(*root);
}

} // namespace durnhold
