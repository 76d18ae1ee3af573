#pragma once
// An object in a scene: name, active flag, layer 0-31, a transform with parent and children, and components.
// Objects are created through their Scene and destroyed at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Scene& OwnerScene() const { return *m_Scene; }

    bool ActiveSelf() const { return m_Active; }
    bool ActiveInHierarchy() const;
    // Going inactive in the hierarchy stops the routines this object and its components own, for good.
    void SetActive(bool active);

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    // Transform. Rotation is in degrees, counter-clockwise.
    Vec2 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec2 p) { m_LocalPosition = p; }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }
    Vec2 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec2 s) { m_LocalScale = s; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // The world box round the local rectangle min..max, turned and scaled with the object.
    Rect TransformRect(Vec2 min, Vec2 max) const;

    SceneObject* Parent() const { return m_Parent; }
    // Keeps the world position when keepWorld is set.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    // Room for count children in all, for an object that takes many under it in the middle of play.
    void ReserveChildren(std::size_t count) { m_Children.reserve(count); }
    int SiblingIndex() const;
    // Moves it to this place among its parent's children (a root: among the scene's roots); an index past the
    // end puts it last, a negative one first.
    void SetSiblingIndex(int index);
    SceneObject* FindChild(std::string_view path) const; // "a/b/c"

    template <class T, class... A>
    T& AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent(bool includeDisabled = true) const
    {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed() && (includeDisabled || c->Enabled()))
                return t;
        return nullptr;
    }

    // The first one on this object or, failing that, on the nearest ancestor that has one; disabled
    // components and inactive objects count.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->m_Parent)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const
    {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                out.push_back(t);
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>(includeInactive))
            return t;
        for (auto* child : m_Children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        GetComponents(out);
        for (auto* child : m_Children)
            child->GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    // Grows whenever a component is added or removed: caches of what an object carries compare it.
    std::uint32_t ComponentsVersion() const { return m_ComponentsVersion; }
    bool IsDestroyed() const { return m_DestroyRequested; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void DetachFromParent();

    Scene* m_Scene;
    size_t m_SceneIndex = 0; // its place in the scene's object list
    std::string m_Name;
    bool m_Active = true;
    bool m_DestroyRequested = false;
    int m_Layer = 0;
    Vec2 m_LocalPosition;
    float m_LocalRotation = 0.0f;
    Vec2 m_LocalScale{1.0f, 1.0f};
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::uint32_t m_ComponentsVersion = 0;
};

} // namespace engine
