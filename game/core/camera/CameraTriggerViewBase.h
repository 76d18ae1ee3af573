#pragma once
// A scene zone that pushes its camera description while an object of a counted layer is inside it, and pops
// it when the object leaves or the zone is disabled. It takes its own collider's trigger enter and exit
// notices directly; each kind fills its description's run-time reference in Setting.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/camera/ICameraTrigger.h"

namespace durnhold {

template <class T>
class CameraTriggerViewBase : public engine::Component, public ICameraTrigger {
public:
    std::uint32_t LayerMask = 0; // bit n: objects on layer n count
    T* CameraDescription = nullptr;

    void Inject(CameraEntity& entity)
    {
        m_Entity = &entity;
        entity.AddTrigger(this);
    }
    CameraEntity* Entity() const { return m_Entity.Get(); }

    engine::Event<CameraDescriptionBase*>& OnTriggerStart() override { return m_OnTriggerStart; }
    engine::Event<CameraDescriptionBase*>& OnTriggerEnd() override { return m_OnTriggerEnd; }
    bool IsContains() const { return m_IsContains; }

    virtual void StartTrigger()
    {
        if (CameraDescription)
            m_OnTriggerStart.Raise(Setting(CameraDescription));
        m_IsContains = true;
    }
    virtual void EndTrigger()
    {
        m_OnTriggerEnd.Raise(CameraDescription);
        m_IsContains = false;
    }
    virtual T* Setting(T* description) = 0;
    virtual bool IsEnterCondition(const engine::SceneObject& other) const { return Counts(other); }

    // The trigger notices of the zone's own collider, by the object the other collider is on.
    void HandleTriggerEnter(const engine::SceneObject& other)
    {
        if (IsEnterCondition(other))
            StartTrigger();
    }
    void HandleTriggerExit(const engine::SceneObject& other)
    {
        if (Counts(other))
            EndTrigger();
    }

protected:
    bool Counts(const engine::SceneObject& other) const { return LayerMaskExtensions::Contains(LayerMask, other.Layer()); }
    void OnTriggerEnter(engine::Collider& other) override { HandleTriggerEnter(other.Owner()); }
    void OnTriggerExit(engine::Collider& other) override { HandleTriggerExit(other.Owner()); }
    void SetContains(bool value) { m_IsContains = value; }

    void OnDisabled() override { EndTrigger(); }
    void OnDestroyed() override
    {
        if (CameraEntity* entity = m_Entity.Get())
            entity->RemoveTrigger(this);
    }

private:
    engine::Ref<CameraEntity> m_Entity;
    engine::Event<CameraDescriptionBase*> m_OnTriggerStart;
    engine::Event<CameraDescriptionBase*> m_OnTriggerEnd;
    bool m_IsContains = false;
};

} // namespace durnhold
