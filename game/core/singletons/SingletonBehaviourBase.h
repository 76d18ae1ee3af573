#pragma once
// What every SingletonBehaviour<T> shares whatever its T: where the process's scenes are, how a new
// instance's object is named and where it goes, and how it is kept across scene loads.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace durnhold {

class SingletonBehaviourBase : public engine::Component {
public:
    // Destroys the instances made while no application ran. They are kept for good, so without this one made
    // by a bare test would stand in for the next application's own instance for the rest of the process.
    static void DestroyOrphansForTests();

protected:
    // "<full type name> (Singleton)", namespaces included: "durnhold::AdvancedAudioManager (Singleton)".
    static std::string SingletonObjectName(const std::type_info& type);
    // The kept-across-loads scene first, then the loaded scenes in load order.
    static std::vector<engine::Scene*> LoadedScenes();
    // The active scene; the kept-across-loads scene when none is loaded.
    static engine::Scene& SceneForNewInstance();
    // Keeps the object's whole hierarchy across scene loads: a child cannot outlive its root.
    static void KeepAcrossLoads(engine::SceneObject& object);
};

} // namespace durnhold
