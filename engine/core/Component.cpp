/*
 * Runs a component's lifecycle hooks in order and guards them with flags, so created runs once and
 * enabled and disabled alternate. SetEnabled runs a hook only while the owner is active in its
 * hierarchy; otherwise it just stores the flag. Each hook goes through RunHook, which turns an
 * exception into a log line.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/async/FailureText.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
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
    // Set before the hook, so a nested call does not run it twice and a hook that throws is not
    // tried again.
    m_Created = true;
    RunHook("OnCreated", &Component::OnCreated);
}

void Component::RunEnabled()
{
    // Comes before the checks: a disabled component is still created, and its created hook may
    // itself disable it.
    RunCreated();
    if (m_EnabledCalled || !m_Enabled || m_DestroyRequested)
        return;
    m_EnabledCalled = true;
    RunHook("OnEnabled", &Component::OnEnabled);
}

void Component::RunDisabled()
{
    if (!m_EnabledCalled)
        return;
    m_EnabledCalled = false;
    RunHook("OnDisabled", &Component::OnDisabled);
}

void Component::RunDestroyed()
{
    // A component that was never created gets no destroyed hook.
    if (m_Created)
        RunHook("OnDestroyed", &Component::OnDestroyed);
}

std::string Component::Describe() const
{
    // Dereferencing gives typeid the derived type, not Component.
    std::string text = async::ReadableTypeName(typeid(*this));
    if (m_Owner)
        text += " on \"" + m_Owner->Name() + "\"";
    return text;
}

void Component::RunHook(const char* hook, void (Component::*call)()) noexcept
{
    try {
        (this->*call)();
    } catch (...) {
        Logger::Error(std::string(hook) + " of " + Describe() + " failed: " + async::FailureText(std::current_exception()));
    }
}

} // namespace engine
