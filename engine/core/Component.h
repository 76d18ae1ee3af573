#pragma once
// A behaviour attached to a scene object. The hooks run in the engine's frame order:
// created, enabled, started (before the first update), per frame, per physics step, late per frame,
// disabled, destroyed; and the contact hooks, delivered after the physics step that found the contact.
// A hook that throws is reported in one error line naming the hook, the component's type and its object;
// nothing else is skipped because of it.
#include <cstddef>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Scene;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& Owner() const { return *m_Owner; }
    Scene& OwnerScene() const;
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_DestroyRequested; }
    // Names the component in a log line: its type as the code spells it and its object
    // ("durnhold::HeroView on \"Hero\"").
    std::string Describe() const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Once, when a template pool has made the copy this component is on, still inactive and before any other
    // hook: a pooled copy's created hook runs at its first use, in the middle of play, so storage that hook or
    // the first use would grow can be reserved here, where the copy is made.
    virtual void OnPoolCopyMade() {}

    // Contacts of a collider on this object, or on a child whose body is on this object.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class PhysicsWorld;
    friend class TemplatePool;

    void RunCreated();
    void RunEnabled();
    void RunDisabled();
    void RunDestroyed();
    // Runs one hook; a failure is logged and goes no further, so the caller, the other components and the
    // frame go on.
    void RunHook(const char* hook, void (Component::*call)()) noexcept;

    SceneObject* m_Owner = nullptr;
    size_t m_SceneSlot = 0; // its place in the scene's update list
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnabled ran and OnDisabled has not run since
    bool m_DestroyRequested = false;
};

} // namespace engine
