#pragma once
// How gameplay and UI make scene objects from templates whose components need collaborators: the copy is
// made through the scene's container, which serves every component's Inject(...) before any of them gets
// its creation handler. Each scene container binds one; a factory made by hand (no container) still makes
// plain copies, with nothing injected.
#include <string>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace engine {
class Scene;
namespace templates {
class Template;
}
} // namespace engine

namespace durnhold {

class InjectedCreatingPrefabsFactory {
public:
    // The container calls the Inject taking the container; the other Inject serves objects.
    using InjectParameters = engine::di::Parameters<engine::di::Container&>;
    void Inject(engine::di::Container& container) { m_Container = &container; }

    engine::di::Container* Container() const { return m_Container; }
    // The scene a copy without a parent goes to: the one whose container this is, else the active one; none
    // without a running application.
    engine::Scene* TargetScene() const { return SceneFor(nullptr); }

    // The copy at a world position and rotation (degrees) under parent; no parent: the top level of the
    // factory's scene. Null only when there is no scene at all to put it in (logged).
    engine::SceneObject* Instantiate(const engine::templates::Template& original, engine::Vec2 position, float rotation,
                                     engine::SceneObject* parent = nullptr);
    // Keeping the template root's own transform, local to parent.
    engine::SceneObject* Instantiate(const engine::templates::Template& original, engine::SceneObject* parent = nullptr);

    // The copy's T: on its root, else the first in its tree. Null (logged) when the template has none.
    template <class T>
    T* Instantiate(const engine::templates::Template& original, engine::SceneObject* parent = nullptr)
    {
        return ComponentOf<T>(Instantiate(original, parent), original);
    }
    template <class T>
    T* Instantiate(const engine::templates::Template& original, engine::Vec2 position, float rotation,
                   engine::SceneObject* parent = nullptr)
    {
        return ComponentOf<T>(Instantiate(original, position, rotation, parent), original);
    }

    // Fills an existing object's dependencies (a component or a plain object) through its Inject(...).
    template <class T>
    void Inject(T& object)
    {
        if (m_Container)
            m_Container->Inject(object);
    }

private:
    template <class T>
    T* ComponentOf(engine::SceneObject* copy, const engine::templates::Template& original)
    {
        if (!copy)
            return nullptr;
        if (T* t = copy->GetComponent<T>())
            return t;
        if (T* t = copy->GetComponentInChildren<T>(/*includeInactive*/ true))
            return t;
        if constexpr (requires { T::StaticTypeName; })
            ReportMissingComponent(original, std::string(T::StaticTypeName));
        else
            ReportMissingComponent(original, typeid(T).name());
        return nullptr;
    }
    engine::Scene* SceneFor(engine::SceneObject* parent) const;
    static void ReportMissingComponent(const engine::templates::Template& original, const std::string& type);

    engine::di::Container* m_Container = nullptr;
};

} // namespace durnhold
