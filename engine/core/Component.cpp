#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene& Component::OwnerScene() const { return m_Owner->OwnerScene(); }

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && !m_DestroyRequested && m_Owner && m_Owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    if (!m_Owner || !m_Owner->ActiveInHierarchy())
        return;
    if (enabled)
        RunEnabled();
    else
        RunDisabled();
}

void Component::RunCreated()
{
    if (m_Created)
        return;
    m_Created = true;
    OnCreated();
}

void Component::RunEnabled()
{
    RunCreated();
    if (m_EnabledCalled || !m_Enabled || m_DestroyRequested)
        return;
    m_EnabledCalled = true;
    OnEnabled();
}

void Component::RunDisabled()
{
    if (!m_EnabledCalled)
        return;
    m_EnabledCalled = false;
    OnDisabled();
}

} // namespace engine
