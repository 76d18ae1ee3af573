/*
 * Drives the platform providers from one component in the persistent scene. SetupUpdate creates
 * that component and has to come before AddProvider, which drops the provider when there is no
 * updater. From then on the frame update and the application's quit event walk the same list in
 * the order of adding, and Live skips providers whose engine object is gone.
 */
#include "game/core/platform/PlatformProviderUpdater.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/IPlatformProvider.h"

namespace durnhold {

void PlatformProviderUpdater::SetupUpdate()
{
    if (bInitialized)
        return;
    engine::Application* app = engine::Application::Current();
    // The flag is still false here, so a later call can try again once an application runs.
    if (!app) {
        engine::Logger::Error("PlatformProviderUpdater: no application is running, platform providers are not updated");
        return;
    }
    bInitialized = true;
    engine::SceneObject& object = app->Scenes().Persistent().CreateObject(ObjectName);
    s_Instance = &object.AddComponent<PlatformProviderUpdater>();
}

void PlatformProviderUpdater::AddProvider(IPlatformProvider* provider)
{
    PlatformProviderUpdater* updater = s_Instance.Get();
    if (!updater || !provider)
        return;
    Entry entry;
    entry.provider = provider;
    // A provider that is no engine object has no handle to check, so it must outlive its use here.
    if (auto* object = dynamic_cast<engine::Object*>(provider))
        entry.handle = object->Handle();
    updater->providers.push_back(entry);
}

std::string PlatformProviderUpdater::Describe(const engine::Object* object, const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so "durnhold::BaseOverlayProvider" becomes
    // "BaseOverlayProvider".
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    if (auto* component = dynamic_cast<const engine::Component*>(object))
        return component->Owner().Name() + " (" + name + ")";
    return name;
}

void PlatformProviderUpdater::ResetForTests()
{
    bInitialized = false;
    s_Instance.Reset();
}

IPlatformProvider* PlatformProviderUpdater::Live(const Entry& entry) const
{
    if (!entry.provider)
        return nullptr;
    if (entry.handle.slot != 0 && !engine::Object::Resolve(entry.handle))
        return nullptr;
    return entry.provider;
}

void PlatformProviderUpdater::OnCreated()
{
    m_App = engine::Application::Current();
    if (m_App)
        m_QuitConnection = m_App->OnQuitting.Add([this] { OnQuitting(); });
}

void PlatformProviderUpdater::OnStarted()
{
    // Created in the persistent scene it already survives loads; one moved under a parent goes with it.
    if (!Owner().Parent() && engine::Application::Current())
        engine::Application::Current()->Scenes().KeepAcrossLoads(Owner());
}

void PlatformProviderUpdater::OnUpdate()
{
    // Going by index keeps the loop valid if an Update adds a provider and the vector reallocates;
    // the newcomer is updated in the same pass.
    for (std::size_t i = 0; i < providers.size(); ++i)
        if (IPlatformProvider* provider = Live(providers[i]))
            provider->Update();
}

void PlatformProviderUpdater::OnQuitting()
{
    for (std::size_t i = 0; i < providers.size(); ++i)
        if (IPlatformProvider* provider = Live(providers[i]))
            provider->Shutdown();
}

void PlatformProviderUpdater::OnDestroyed()
{
    // m_App is a plain pointer, so it is used only while it is still the current application.
    if (m_QuitConnection && m_App && engine::Application::Current() == m_App)
        m_App->OnQuitting.Remove(m_QuitConnection);
    m_QuitConnection = {};
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

} // namespace durnhold
