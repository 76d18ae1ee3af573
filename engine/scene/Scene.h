#pragma once
// A loaded scene: owns its objects, runs their components' hooks, and destroys objects at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

namespace di {
class Container;
}
class SceneData;
class TemplatePools;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    // Given by the scene manager at the load, never reused: tells two loads of one scene apart.
    unsigned long long Serial() const { return m_Serial; }
    int BuildIndex() const { return m_BuildIndex; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroyed at the end of the frame, with its children; a delay in scaled seconds waits that long first.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    // Moves a root object (and its subtree) into another scene; a destruction already asked for goes with it.
    void MoveRootTo(SceneObject& object, Scene& target);

    const std::vector<SceneObject*>& Roots() const { return m_Roots; }
    SceneObject* Find(std::string_view path) const; // "root/child/grandchild"

    template <class T>
    T* FindFirst(bool includeInactive = false) const
    {
        for (auto* root : m_Roots)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    // The scene's dependency-injection container, when it has one.
    di::Container* Context() const { return m_Context; }
    // A container the scene does not own (tests, tools).
    void SetContext(di::Container* context) { m_Context = context; }
    // A container the scene owns: when the scene closes, its dispose list runs first, then the objects are
    // destroyed (their handlers may still reach the services), then its instances are dropped.
    void AdoptContext(std::unique_ptr<di::Container> context);

    // Copies of templates kept for reuse in this scene, one pool per template, made when first asked for.
    TemplatePools& Pools();

    // The data the scene was built from; null for a scene made empty in code.
    const SceneData* Data() const { return m_Data.get(); }

    // Frame phases, called by the frame loop.
    void Update();
    void FixedUpdate();
    void LateUpdate();
    void EndOfFrame();
    void DestroyAll();
    // Disposes the owned container's services, destroys every object, drops the container. Once.
    void Close();

    size_t ObjectCount() const { return m_Objects.size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    void Register(Component& component);
    void ReleaseSlot(Component& component);
    void AdoptObject(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseObject(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void RunStarted(void (Component::*phase)(), const char* hookName);

    std::string m_Name;
    int m_BuildIndex;
    di::Container* m_Context = nullptr;
    std::unique_ptr<di::Container> m_OwnedContext;
    std::shared_ptr<SceneData> m_Data; // keeps the data referenced while the scene is loaded
    unsigned long long m_Serial = 0;   // given by the scene manager, never reused
    bool m_Closed = false;
    std::vector<std::unique_ptr<SceneObject>> m_Objects; // every object of the scene, roots and children
    std::vector<SceneObject*> m_Roots;
    std::vector<Component*> m_Components; // in creation order; null where one was destroyed
    std::vector<Ref<SceneObject>> m_PendingDestroy;
    struct Delayed {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<Delayed> m_DelayedDestroy;
    std::vector<Ref<Component>> m_PendingComponentDestroy;
    std::unique_ptr<TemplatePools> m_Pools;
    bool m_NeedsCompaction = false;
};

} // namespace engine
